/*
 * Sets up a temporary store, a data module and a main window, appends one row for company 12345678
 * to each of three datasets, and opens its questionnaire form. The constructor relies on that
 * order: store opened, rows posted, window shown, form opened. Members are destroyed in reverse,
 * so the window goes before the data module, and the store goes last.
 */
#pragma once

#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QCoreApplication>

// The main window with a new company's questionnaire open.
struct OpenQuestionnaire {
    OpenQuestionnaire()
        : settings(Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"))), dm(interaction),
          window(interaction, settings, store.root())
    {
        ProgramWiring::openStore(window, dm, settings.storePassword());
        const QString root = QStringLiteral("12345678");
        for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
            set->setParam(QStringLiteral("pEmpresa"), root);
            set->open();
            set->append();
            set->setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
            set->setValue(QStringLiteral("EMPRESA"), root);
            set->post();
        }
        window.show();
        form = QuestionnaireWindow::open(window, dm, interaction, *CnpjRoot::parse(root));
        // Handles the events queued by showing the window and form, so they don't fall into a
        // benchmark's timed loop.
        QCoreApplication::processEvents();
    }

    TempStore store;
    ScriptedInteraction interaction;
    Settings settings;
    TDmquestionario dm; // outlives the window bound to its rows
    TFrmQovInfC window;
    TmcForm* form = nullptr;
};
