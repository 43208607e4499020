// The shot list's part of the top bar while the page is shown: the PDF export with its layout and
// scene filters, the public link, and for editors the links panel. The functions always call the
// page's latest handlers; the registration is made again only when the edit rights change.
import { createElement, useEffect, useRef } from "react";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import type { Scene } from "../../data/shotlistRows";
import { ExportLayoutSwitch, ExportSceneFilters } from "./ShotlistExportControls";
import { ShotlistSharePanel } from "./ShotlistSharePanel";

export interface ShotlistShareHandlers {
  versionId: string | null;
  scenes: readonly Scene[];
  exportPdf: (options: ExportOptions) => Promise<void>;
  shareLinkUrl: () => Promise<string>;
}

export function useShotlistShareRegistration(
  projectId: string,
  canEdit: boolean,
  handlers: ShotlistShareHandlers,
  defaults: ExportOptions,
): void {
  const { setActions } = useShareActions();
  const latest = useRef(handlers);
  useEffect(() => {
    latest.current = handlers;
  });
  const defaultOptions = useRef(defaults);
  useEffect(() => {
    setActions({
      exportLabel: "Export PDF",
      exportHeaderLabel: "LAYOUT OPTIONS",
      combineDocType: "shotlist",
      exportPrefsKey: "shotlist",
      exportFormat: { pageSize: true, orientation: true },
      defaultExportOptions: defaultOptions.current,
      exportPdfInline: (options) => latest.current.exportPdf(options),
      getShareLinkUrl: () => latest.current.shareLinkUrl(),
      renderExportSwitcher: (props) => createElement(ExportLayoutSwitch, props),
      renderExportFilters: (props) => createElement(ExportSceneFilters, { ...props, scenes: latest.current.scenes }),
      ...(canEdit
        ? {
            renderCustomSharePanel: () =>
              createElement(ShotlistSharePanel, { projectId, versionId: latest.current.versionId, scenes: latest.current.scenes }),
          }
        : {}),
    });
    return () => setActions({});
  }, [setActions, projectId, canEdit]);
}
