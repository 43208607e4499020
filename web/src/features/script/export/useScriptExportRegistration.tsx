// The editor's exports in the top bar: registered with the page's share actions while the editor
// is shown, cleared when it goes. The sharing half (link and panel) is handed in by the sharing
// feature, since one registration holds both.
import { useEffect, useRef } from "react";

import { useShareActions, type ShareActions } from "@/features/collaboration/share/shareActions";
import type { ScreenplayDocument } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { ScriptExportFilters } from "./ScriptExportFilters";
import { exportFromTopBar, SCRIPT_EXPORT_DEFAULTS } from "./topBarExport";

export interface ScriptExportRegistration {
  /** The editor's current document (the handle's getDocJSON). */
  getDocument: () => ScreenplayDocument;
  titlePage: TitlePage | null;
  getShareLinkUrl?: ShareActions["getShareLinkUrl"];
  renderCustomSharePanel?: ShareActions["renderCustomSharePanel"];
}

export function useScriptExportRegistration(registration: ScriptExportRegistration): void {
  const { setActions } = useShareActions();
  // The actions read the latest inputs when they run, so a new title page or share panel needs
  // no new registration; only whether sharing is offered does.
  const latest = useRef(registration);
  useEffect(() => {
    latest.current = registration;
  });
  const sharesLink = registration.getShareLinkUrl !== undefined;
  const sharesPanel = registration.renderCustomSharePanel !== undefined;

  useEffect(() => {
    setActions({
      exportPdfInline: (options) => exportFromTopBar(options, latest.current.getDocument(), latest.current.titlePage),
      exportLabel: "Export PDF",
      combineDocType: "script",
      exportPrefsKey: "script",
      defaultExportOptions: SCRIPT_EXPORT_DEFAULTS,
      renderExportFilters: (controls) => <ScriptExportFilters {...controls} />,
      exportFormat: { pageSize: true, orientation: false },
      ...(sharesLink ? { getShareLinkUrl: () => latest.current.getShareLinkUrl!() } : {}),
      ...(sharesPanel ? { renderCustomSharePanel: (props) => latest.current.renderCustomSharePanel!(props) } : {}),
    });
    return () => setActions({});
  }, [setActions, sharesLink, sharesPanel]);
}
