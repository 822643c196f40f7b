#pragma once

#include "rvguiwidgets_export.h"

#include <QColor>
#include <QPushButton>

#include <memory>

class RVColorEditImpl;

/*
 * A narrow button showing a swatch of one colour; a click opens the colour dialog. An
 * invalid colour is kept and shown as black, so a new edit reports black.
 */
class RVGUIWIDGETS_EXPORT RVColorEdit : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit RVColorEdit(QWidget *theParent = nullptr);
    ~RVColorEdit() override;

    QColor color() const;
    /// Kept for the editors that ask for it; the dialog offers no alpha channel either way.
    void setAllowAlpha(bool theAllowAlpha);
    bool allowAlpha() const;

public Q_SLOTS:
    /// Shows theColor without signalling.
    void setColor(const QColor &theColor);
    /// Asks for a colour; an accepted dialog emits colorChanged, even with the same colour.
    void changeColor();

Q_SIGNALS:
    void colorChanged(const QColor &theColor);

private:
    const std::unique_ptr<RVColorEditImpl> d;
};
