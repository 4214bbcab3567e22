#include "assets/pngscaler.h"

#include "assets/travailleurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <png.h>
#include <vector>

namespace cq
{

namespace
{

    struct PngSource {
        QByteArrayView bytes;
        qsizetype pos = 0;
    };

    void readFromMemory(png_structp png, png_bytep out, png_size_t length)
    {
        auto *src = static_cast<PngSource *>(png_get_io_ptr(png));
        // png_error does not return: it jumps back to the guarded step that was reading, so the
        // copy below never runs past the end of the bytes.
        if (length > size_t(src->bytes.size() - src->pos))
            png_error(png, "truncated");
        std::memcpy(out, src->bytes.data() + src->pos, length);
        src->pos += qsizetype(length);
    }

    // How each source pixel (or row) spreads over the output: a source pixel
    // straddles at most two output pixels when shrinking.
    struct Span {
        int first;
        float weightFirst;
        float weightSecond; // goes to first + 1
    };

    // Measures both lengths in source pixels. For 5 pixels shrunk to 2, step is 2.5: pixels 0 and
    // 1 go wholly to output 0, pixel 2 gives 0.5 to output 0 and 0.5 to output 1, and pixels 3 and
    // 4 go wholly to output 1, so each output gathers a weight of 2.5.
    std::vector<Span> spans(int sourceLength, int outputLength)
    {
        std::vector<Span> result(static_cast<size_t>(sourceLength));
        const double step = double(sourceLength) / outputLength;
        for (int s = 0; s < sourceLength; ++s) {
            const int first = std::min(int(s / step), outputLength - 1);
            const double boundary = (first + 1) * step;
            const double inFirst = std::min(1.0, boundary - s);
            // The last output pixel has no neighbour to spill into, so it takes the full weight
            // even if rounding puts the boundary slightly short. Callers rely on this to write to
            // first + 1 without a bounds check.
            const bool spills = inFirst < 1.0 && first + 1 < outputLength;
            result[size_t(s)] = { first, float(spills ? inFirst : 1.0), float(spills ? 1.0 - inFirst : 0.0) };
        }
        return result;
    }

    // The accumulation of output rows: one source row may feed two of them.
    // Each source row is shrunk across once, then added to the output rows it
    // feeds. An opaque source comes as RGB and is added as it is; one with
    // alpha comes as RGBA and is premultiplied on the way.
    class RowAccumulator
    {
    public:
        RowAccumulator(int width, std::vector<Span> columns, bool opaque)
            : m_width(width)
            , m_opaque(opaque)
            , m_columns(std::move(columns))
            , m_row(size_t(width) * 4)
            , m_columnWeight(size_t(width))
        {
            // Sums what each output column will receive, once for all rows, as the spans are the
            // same in every row. The constructor's columns argument has been moved from by now,
            // hence the member.
            for (const Span &c : m_columns) {
                m_columnWeight[size_t(c.first)] += c.weightFirst;
                if (c.weightSecond > 0)
                    m_columnWeight[size_t(c.first) + 1] += c.weightSecond;
            }
        }

        // Shrinks a source row across, ready to be added.
        void shrink(const uchar *source)
        {
            std::fill(m_row.begin(), m_row.end(), 0.0f);
            if (m_opaque)
                shrinkOpaque(source);
            else
                shrinkWithAlpha(source);
        }

        // Adds the row last shrunk to acc with the given weight.
        void add(float weight, std::vector<float> &acc) const
        {
            // Both vectors hold four floats per output pixel, so acc must be no longer than m_row.
            // For an opaque source the fourth stays at zero.
            for (size_t i = 0; i < acc.size(); ++i)
                acc[i] += m_row[i] * weight;
        }

        void store(const std::vector<float> &acc, float rowWeight, QRgb *line) const
        {
            for (int x = 0; x < m_width; ++x) {
                const float w = rowWeight * m_columnWeight[size_t(x)];
                auto value = [&](int ch) {
                    return int(std::lround(std::clamp(acc[size_t(x) * 4 + size_t(ch)] / w, 0.0f, 255.0f)));
                };
                if (m_opaque) {
                    line[x] = qRgb(value(0), value(1), value(2));
                    continue;
                }
                const int a = value(3);
                line[x] = qRgba(std::min(value(0), a), std::min(value(1), a), std::min(value(2), a), a);
            }
        }

    private:
        void shrinkOpaque(const uchar *rgb)
        {
            for (size_t x = 0; x < m_columns.size(); ++x) {
                const Span &c = m_columns[x];
                const uchar *p = rgb + x * 3;
                // Points into the row at the first output pixel; first[4 + ch] is the same channel
                // of the next one.
                float *first = &m_row[size_t(c.first) * 4];
                for (int ch = 0; ch < 3; ++ch)
                    first[ch] += p[ch] * c.weightFirst;
                if (c.weightSecond > 0) {
                    for (int ch = 0; ch < 3; ++ch)
                        first[4 + ch] += p[ch] * c.weightSecond;
                }
            }
        }

        void shrinkWithAlpha(const uchar *rgba)
        {
            for (size_t x = 0; x < m_columns.size(); ++x) {
                const Span &c = m_columns[x];
                const uchar *p = rgba + x * 4;
                // Multiplying by the alpha's share, not dividing per channel,
                // halves the time of the whole decoding.
                const float share = p[3] * (1.0f / 255.0f);
                // Weighting colour by alpha keeps the hidden colour of transparent pixels out of
                // the average: an opaque red pixel merged equally with a fully transparent green
                // one gives half-transparent red, with no green in it.
                const float premul[4] = { p[0] * share, p[1] * share, p[2] * share, float(p[3]) };
                float *first = &m_row[size_t(c.first) * 4];
                for (int ch = 0; ch < 4; ++ch)
                    first[ch] += premul[ch] * c.weightFirst;
                if (c.weightSecond > 0) {
                    for (int ch = 0; ch < 4; ++ch)
                        first[4 + ch] += premul[ch] * c.weightSecond;
                }
            }
        }

        int m_width;
        bool m_opaque;
        std::vector<Span> m_columns;
        std::vector<float> m_row;
        std::vector<float> m_columnWeight;
    };

    struct PngReader {
        png_structp png = nullptr;
        png_infop info = nullptr;
        PngSource source;

        explicit PngReader(QByteArrayView bytes)
            : source { bytes, 0 }
        {
            png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
            if (png)
                info = png_create_info_struct(png);
            if (info)
                png_set_read_fn(png, &source, readFromMemory);
        }
        ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
        // libpng holds the address of source, so a copy would read through the original's member,
        // and both destructors would free the same structures.
        PngReader(const PngReader &) = delete;
        PngReader &operator=(const PngReader &) = delete;
        bool ok() const { return info != nullptr; }
    };

    bool isPng(QByteArrayView bytes)
    {
        return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
    }

    // Every colour type comes out as 8-bit RGB, with alpha when it has any.
    void requestRgb(png_structp png, png_infop info, bool opaque)
    {
        // Expansion turns palettes into RGB, grey of under 8 bits into 8 bits, and a tRNS chunk
        // into alpha. The update call then fixes the row layout, which must agree with opaque:
        // three bytes per pixel when it is set, four otherwise.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        if (!opaque)
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
    }

    struct Header {
        int width = 0;
        int height = 0;
        bool opaque = true;
    };

    // libpng reports errors by longjmp, so the two guarded steps below create no
    // object with a destructor: everything they fill is made by their caller.
    bool readHeader(PngReader &r, Header &header)
    {
        if (setjmp(png_jmpbuf(r.png)))
            return false;
        png_read_info(r.png, r.info);
        if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE)
            return false;
        header.width = int(png_get_image_width(r.png, r.info));
        header.height = int(png_get_image_height(r.png, r.info));
        // Transparency may come from an alpha channel or from a tRNS chunk. Both are tested before
        // requestRgb() changes what info describes.
        header.opaque = !(png_get_color_type(r.png, r.info) & PNG_COLOR_MASK_ALPHA)
            && !png_get_valid(r.png, r.info, PNG_INFO_tRNS);
        requestRgb(r.png, r.info, header.opaque);
        return true;
    }

    // What every band of one decoding shares, read only once the bands run:
    // how source columns and rows spread over the output, and the output's pixels.
    struct Plan {
        Plan(const Header &h, int sourceHeight, QSize size)
            : out(size, h.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied)
            , opaque(h.opaque)
            , sourceWidth(h.width)
            , columns(spans(h.width, size.width()))
            , rows(spans(sourceHeight, out.height()))
            , rowWeight(size_t(out.height()))
            , firstFeeder(size_t(out.height()), sourceHeight)
        {
            for (int s = 0; s < int(rows.size()); ++s) {
                const Span &span = rows[size_t(s)];
                rowWeight[size_t(span.first)] += span.weightFirst;
                firstFeeder[size_t(span.first)] = std::min(firstFeeder[size_t(span.first)], s);
                if (span.weightSecond > 0) {
                    rowWeight[size_t(span.first) + 1] += span.weightSecond;
                    firstFeeder[size_t(span.first) + 1] = std::min(firstFeeder[size_t(span.first) + 1], s);
                }
            }
            if (!out.isNull()) {
                bits = out.bits();
                bytesPerLine = out.bytesPerLine();
            }
        }

        QRgb *line(int y) const { return reinterpret_cast<QRgb *>(bits + qsizetype(y) * bytesPerLine); }

        QImage out;
        bool opaque;
        int sourceWidth;
        std::vector<Span> columns;
        std::vector<Span> rows;
        std::vector<float> rowWeight;
        std::vector<int> firstFeeder; // the first source row each output row takes from
        uchar *bits = nullptr;
        qsizetype bytesPerLine = 0;
    };

    // An output row a band fed only in part: the rest comes from its neighbours.
    struct PartialRow {
        int y;
        std::vector<float> sum;
    };

    // One band of source rows, from `first` on, decoded on its own. The output
    // rows it alone feeds are written at once; those it shares with the bands
    // around it are kept, to be added up once every band is done.
    struct Band {
        QByteArrayView png;
        int first = 0;
        bool ok = false;
        std::vector<PartialRow> partials;
    };

    struct BandDecoding {
        BandDecoding(const Plan &p, int first)
            : plan(p)
            , accumulator(p.out.width(), p.columns, p.opaque)
            , sourceRow(size_t(p.sourceWidth) * 4)
            , current(size_t(p.out.width()) * 4)
            , next(size_t(p.out.width()) * 4)
            , firstRow(first)
            , y(first < int(p.rows.size()) ? p.rows[size_t(first)].first : p.out.height())
        {
        }

        void addSourceRow(int s, std::vector<PartialRow> &partials)
        {
            const Span &span = plan.rows[size_t(s)];
            accumulator.shrink(sourceRow.data());
            accumulator.add(span.weightFirst, current);
            if (span.weightSecond > 0)
                accumulator.add(span.weightSecond, next);
            const bool lastOfRow
                = size_t(s) + 1 == plan.rows.size() || plan.rows[size_t(s) + 1].first != span.first;
            if (!lastOfRow)
                return;
            if (plan.firstFeeder[size_t(y)] >= firstRow)
                accumulator.store(current, plan.rowWeight[size_t(y)], plan.line(y));
            else
                partials.push_back({ y, current });
            current.swap(next);
            std::fill(next.begin(), next.end(), 0.0f);
            ++y;
        }

        // The rows still open when the band ends, those it has fed, go on in
        // the next band (`end`, its first row).
        void keepOpenRows(int end, std::vector<PartialRow> &partials)
        {
            const auto fed = [this, end](int row) {
                return row < plan.out.height() && plan.firstFeeder[size_t(row)] < end;
            };
            if (fed(y))
                partials.push_back({ y, std::move(current) });
            if (fed(y + 1))
                partials.push_back({ y + 1, std::move(next) });
        }

        const Plan &plan;
        RowAccumulator accumulator;
        std::vector<uchar> sourceRow;
        std::vector<float> current;
        std::vector<float> next;
        int firstRow;
        int y;
    };

    bool readBandRows(PngReader &r, BandDecoding &d, int count, std::vector<PartialRow> &partials)
    {
        if (setjmp(png_jmpbuf(r.png)))
            return false;
        for (int s = d.firstRow; s < d.firstRow + count; ++s) {
            png_read_row(r.png, d.sourceRow.data(), nullptr);
            d.addSourceRow(s, partials);
        }
        return true;
    }

    void decodeBand(const Plan &plan, Band &band)
    {
        PngReader reader(band.png);
        Header header;
        if (!reader.ok() || !readHeader(reader, header) || header.width != plan.sourceWidth
            || header.opaque != plan.opaque)
            return;
        BandDecoding decoding(plan, band.first);
        if (!readBandRows(reader, decoding, header.height, band.partials))
            return;
        if (const int end = band.first + header.height; end < int(plan.rows.size()))
            decoding.keepOpenRows(end, band.partials);
        band.ok = true;
    }

} // namespace

QImage decodePngBandsScaled(const QList<QByteArrayView> &bands, QSize size, Bands how)
{
    if (bands.isEmpty() || !std::all_of(bands.begin(), bands.end(), isPng))
        return {};
    // The first band's header tells the kind of pixels; each band must match it.
    Header header;
    {
        PngReader reader(bands.front());
        if (!reader.ok() || !readHeader(reader, header))
            return {};
    }
    // libpng's own limit on the rows of one picture holds for the bands together.
    constexpr int kRowsMax = 1000000;
    std::vector<Band> parts;
    int height = 0;
    for (const QByteArrayView png : bands) {
        const QSize bandSize = pngSize(png);
        if (bandSize.width() != header.width || bandSize.height() <= 0
            || bandSize.height() > kRowsMax - height)
            return {};
        parts.push_back({ png, height, false, {} });
        height += bandSize.height();
    }
    size = size.boundedTo(QSize(header.width, height));
    if (size.isEmpty())
        return {};
    const Plan plan(header, height, size);
    if (plan.out.isNull())
        return {};
    if (parts.size() == 1 || how == Bands::OneAfterAnother)
        for (Band &band : parts)
            decodeBand(plan, band);
    else
        surChaqueCoeur(qsizetype(parts.size()), [&](qsizetype i) { decodeBand(plan, parts[size_t(i)]); });
    // The rows fed by two bands or more, added up and written last.
    std::map<int, std::vector<float>> shared;
    for (const Band &band : parts) {
        if (!band.ok)
            return {};
        for (const PartialRow &row : band.partials) {
            auto [it, added] = shared.try_emplace(row.y, row.sum);
            if (!added)
                std::transform(
                    it->second.begin(), it->second.end(), row.sum.begin(), it->second.begin(), std::plus<>());
        }
    }
    const RowAccumulator accumulator(plan.out.width(), plan.columns, plan.opaque);
    for (const auto &[y, sum] : shared)
        accumulator.store(sum, plan.rowWeight[size_t(y)], plan.line(y));
    return plan.out;
}

QSize pngSize(QByteArrayView png)
{
    // The IHDR chunk always comes first, right after the signature.
    if (!isPng(png) || png.size() < 24 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return {};
    const auto *u = reinterpret_cast<const uchar *>(png.data());
    // PNG numbers are big-endian. The signature takes bytes 0 to 7 and the chunk length 8 to 11,
    // which puts the type at 12, the width at 16 and the height at 20, hence the 24 bytes required
    // above.
    auto be32 = [u](int at) { return int(u[at] << 24 | u[at + 1] << 16 | u[at + 2] << 8 | u[at + 3]); };
    return QSize(be32(16), be32(20));
}

QSize shrunkSize(QSize source, int width)
{
    if (source.isEmpty())
        return {};
    width = std::clamp(width, 1, source.width());
    // A 1000 x 333 picture at width 500 gives 166.5, rounded to the even 166. A very flat one
    // could round to 0, so the height is kept at 1 or more.
    const int height = int(std::nearbyint(double(width) * source.height() / source.width()));
    return QSize(width, std::clamp(height, 1, source.height()));
}

QImage decodePngScaled(QByteArrayView png, int width)
{
    return decodePngScaled(png, shrunkSize(pngSize(png), width));
}

QImage decodePngScaled(QByteArrayView png, QSize size)
{
    return decodePngBandsScaled({ png }, size);
}

} // namespace cq
