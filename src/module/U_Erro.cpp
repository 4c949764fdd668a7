// The error dialog: wording from velqa.pkg_erro.mensagem_erro, the technical message, OK and
// Fechar, and the copy of both to the clipboard.
#include "module/U_Erro.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "database/core/Secrets.h"
#include "database/core/Text.h"
#include "framework/core/Guard.h"
#include "framework/dialogs/DialogService.h"
#include "framework/forms/WindowPlacement.h"
#include "module/ModuleApplication.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "wording/DatabaseMessages.h"

TF_Erro* F_Erro = nullptr;

namespace {

// A white face with a soft navy frame, standing in for the dialog's background picture.
QPixmap Background(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(pixmap.rect().adjusted(1, 1, -1, -1));
    QLinearGradient band(0, 0, 150, 0);
    band.setColorAt(0, QColor(220, 228, 245));
    band.setColorAt(1, Qt::white);
    p.fillRect(QRect(2, 2, 150, size.height() - 4), band);
    return pixmap;
}

// The user's wording of an error message, as the database gives it.
std::string WordingOf(const std::string& message) {
    try {
        db::Query q("Data_Base");
        q.SQL().SetText("select velqa.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q.ParamByName("1").SetAsString(message);
        q.Open();
        return q.FieldByName("mensagem").AsString();
    } catch (const std::exception&) {
        // The wording needs the database, which is often the very thing that failed (a lost
        // connection): the error's own message is shown as it stands.
        return message;
    }
}

}  // namespace

TF_Erro::TF_Erro(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedSize(479, 208);
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(Background(size()));

    Image2 = new QLabel(this);
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: navy; background: transparent; }"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("QPushButton { color: navy; font-weight: bold; }"));

    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 =
        PopupMenu1->addAction(QString::fromUtf8("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1);
    addAction(Copiarinformaestcnicas1);

    using framework::GuardedConnect;
    GuardedConnect(SpeedButton1, &QPushButton::clicked, this,
                   [this](bool) { SpeedButton1Click(); });
    GuardedConnect(Fechar1, &QAction::triggered, this, [this](bool) { SpeedButton1Click(); });
    GuardedConnect(Copiarinformaestcnicas1, &QAction::triggered, this,
                   [this](bool) { Copiarinformaestcnicas1Click(); });
    GuardedConnect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at));
    });
}

std::string TF_Erro::MemoText() const {
    std::string text;
    for (const auto& line : db::SplitLines(Memo1->toPlainText().toStdString())) {
        text += line + "\r\n";
    }
    return text;
}

void TF_Erro::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        framework::PlaceCentred(*this);
    }
    QDialog::showEvent(event);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const std::string lines[] = {"****** Mensagem Exibida ******", MemoText(), "",
                                 "****** Mensagem Técnica ******", sMensagemTecnica};
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    framework::Dialogs().SetClipboardText(text);
}

TF_Erro::ErrorText TF_Erro::TextOf(const std::exception& error) {
    ErrorText text{db::WithoutSecrets(wording::UserMessage(error)), ""};
    text.technical = text.message;
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error);
        database != nullptr && !database->state().empty()) {
        text.technical += " (SQLSTATE " + database->state() + ")";
    }
    return text;
}

void TF_Erro::Translate(QObject*, const std::exception& E) {
    const ErrorText error = TextOf(E);
    if (error.message.find("CTB_ONLINE") == std::string::npos) {
        Show({error});
        return;
    }
    try {
        ProcessarInconsistencias();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& failure) {
        // Recording or showing the inconsistencies failed: the user learns of both errors, the
        // accounting one first, since the second only hides it.
        Show({error, TextOf(failure)});
    }
}

void TF_Erro::Show(std::vector<ErrorText> messages) {
    // An error raised while the dialog is on screen is shown after it, in turn.
    pending_.push_back(std::move(messages));
    if (showing_) {
        return;
    }
    showing_ = true;
    while (!pending_.empty()) {
        const std::vector<ErrorText> next = pending_.front();
        pending_.pop_front();
        try {
            ShowWording(next);
        } catch (...) {
            showing_ = false;
            pending_.clear();
            throw;
        }
    }
    showing_ = false;
}

void TF_Erro::ShowWording(const std::vector<ErrorText>& messages) {
    sMensagemTecnica.clear();
    std::string wordings;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        sMensagemTecnica += (i == 0 ? "" : "\r\n") + messages[i].technical;
        wordings += (i == 0 ? "" : "\r\n\r\n") + WordingOf(messages[i].message);
    }
    Memo1->setPlainText(QString::fromStdString(wordings));
    exec();
}

void TF_Erro::ProcessarInconsistencias() {
    db::Query q("Data_Base");
    q.SQL().SetText(std::string("BEGIN") +
                    "  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
    q.ExecSQL();
    std::exception_ptr failure;
    try {
        ShowContabilizacaoInconsistencia(ModuleApplication::Instance().Owner());
    } catch (...) {
        failure = std::current_exception();
    }
    q.SQL().SetText(std::string("BEGIN") +
                    "  VELQA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                    "  DELETE VELQA_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    q.ExecSQL();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
