#pragma once

#include <QLabel>
#include <QSize>

class QDialog;
class QWidget;

namespace cq
{

// The look the score dialogs share: a fixed client area in the panels' grey,
// white text in the game's serif, no minimise or maximise button.
void appliqueAspectDialogue(QDialog *dialogue, QSize client);

// The pixel height of the dialogs' text: every title of every language fits
// its column at this size.
inline constexpr int kPoliceDialogue = 13;

enum class Style { Normal, Gras, Titre }; // Titre: bold, italic and underlined

// A label whose top left corner stands at (x, y) and whose size follows its text.
QLabel *etiquette(QWidget *parent, const char *nom, int x, int y, Style style = Style::Normal);

// A label of fixed width that shows a text too long for it cut with an
// ellipsis; text() keeps the whole text.
class EtiquetteCoupee : public QLabel
{
    Q_OBJECT
public:
    EtiquetteCoupee(QWidget *parent, const char *nom, QRect place, Style style);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace cq
