#pragma once

// A notice the maker switches on through the URL table: first that a service problem is being repaired, later,
// once, that it is repaired, with a contact link in the text. initContent() fills it and says whether there is
// anything to show; the settings key "youtubeupdate" remembers between runs that the first notice was shown.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class repair_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit repair_dialog(QWidget *parent = nullptr);
    ~repair_dialog() override;

    // False when there is nothing to show.
    bool initContent();
    void initStyleSheet();

    // The text inside the first pair of braces; empty when there is none.
    static QString extractFirstBracedContent(const QString &text);
    // Every braced part, braces included, replaced by the replacement.
    static QString replaceAllBracedContent(const QString &text, const QString &replacement);
    // The support mail a non-web contact link opens.
    static QString supportMailUrl(const QString &address);

    QLabel *titleLabel() const { return m_titleLab; }
    QLabel *contentLabel() const { return m_contentLab; }
    QPushButton *button() const { return m_pushButton; }
    QPushButton *closeButton() const { return m_closeBtn; }

public slots:
    void contectLink(const QString &link);

private:
    QFrame *m_frame;
    QPushButton *m_closeBtn;
    QLabel *m_titleLab;
    QLabel *m_contentLab;
    QPushButton *m_pushButton;
};
