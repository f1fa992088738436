#pragma once

#include <memory>

namespace b2b {

class AramaSayfasi;
class IcerikAlani;
class SepetSayfasi;
class SiparisEkleme;
class SurumDenetimi;
class TStokBilgi;
class TfrmListeMain;

/**
 * The areas' pages and parts, built once for the main window and registered on its work
 * area: content (banners, marquee, footer, messages), search with its add-to-basket entry,
 * customer pages and the program's updates. A new page is built and registered here.
 */
class AlanKayitlari
{
public:
    explicit AlanKayitlari(TfrmListeMain &pencere);
    ~AlanKayitlari();

    IcerikAlani &icerik() const { return *mIcerik; }
    SurumDenetimi &surum() const { return *mSurum; }

private:
    void icerikAlani(TfrmListeMain &pencere);
    void aramaAlani(TfrmListeMain &pencere);
    void cariAlani(TfrmListeMain &pencere);
    void sepetAlani(TfrmListeMain &pencere);
    void siparisAlani(TfrmListeMain &pencere);
    void sevkAlani(TfrmListeMain &pencere);

    IcerikAlani *mIcerik = nullptr;
    SurumDenetimi *mSurum = nullptr;
    AramaSayfasi *mArama = nullptr;
    SepetSayfasi *mSepet = nullptr;
    /** The product being added to the basket; one for the whole run. */
    std::unique_ptr<TStokBilgi> mStokBilgi;
    std::unique_ptr<SiparisEkleme> mSiparisEkleme;
};

} // namespace b2b
