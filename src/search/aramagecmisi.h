#pragma once

#include <QString>

#include <array>

namespace b2b {

struct AramaKriterleri;

/** What a remembered search brings back into the panel; categories are not kept. */
struct GecmisKaydi
{
    QString hizliArama;
    bool kampanya = false;
    bool yeniUrun = false;
    /** Selected index of the stock-state picker; a never-filled entry selects the blank item. */
    int stokDurumIndex = 0;
    QString marka;
    QString aracMarka;
    QString aracModel;
    QString orjinalKodu;
    QString grupKodu;

    static GecmisKaydi kriterlerden(const AramaKriterleri &kriterler);

    friend bool operator==(const GecmisKaydi &, const GecmisKaydi &) = default;
};

/**
 * The last 21 searches of this run, the newest last, and the cursor of "<". Search and
 * Clear reset the cursor, so the first "<" after them shows the newest entry.
 */
class AramaGecmisi
{
public:
    static constexpr int kBoyut = 21;

    /** Drops the oldest entry and stores this one as the newest. */
    void ekle(const GecmisKaydi &kayit);
    /** Steps the cursor one back, from the oldest round to the newest, and returns that entry. */
    const GecmisKaydi &onceki();
    void sifirla() { mCursor = 0; }

private:
    std::array<GecmisKaydi, kBoyut> mKayitlar;
    int mCursor = 0;
};

} // namespace b2b
