// The schedule's part of the frame's share actions while the page is shown on a desktop: the PDF
// export with its detail level and day filter, and for editors the links panel. The functions call the page's latest handlers.
import { createElement, useEffect, useRef } from "react";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";

import { ExportDayFilters, ExportDetailSwitch } from "../components/ScheduleExportControls";
import { ScheduleSharePanel, type SnapshotBuilder } from "../components/ScheduleSharePanel";
import type { ShootDay } from "../model/shootDays";
import { SCHEDULE_EXPORT_DEFAULTS } from "./schedulePdfExport";

export function useScheduleShareRegistration(
  active: boolean,
  projectId: string,
  canEdit: boolean,
  handlers: { days: readonly ShootDay[]; exportPdf: (options: ExportOptions) => Promise<void>; buildSnapshot: SnapshotBuilder },
): void {
  const { setActions } = useShareActions();
  const latest = useRef(handlers);
  useEffect(() => {
    latest.current = handlers;
  });
  useEffect(() => {
    if (!active) return undefined;
    setActions({
      exportLabel: "Export PDF",
      exportHeaderLabel: "LAYOUT OPTIONS",
      combineDocType: "schedule",
      exportPrefsKey: "schedule",
      exportFormat: { pageSize: false, orientation: true },
      defaultExportOptions: SCHEDULE_EXPORT_DEFAULTS,
      exportPdfInline: (options) => latest.current.exportPdf(options),
      renderExportSwitcher: (props) => createElement(ExportDetailSwitch, props),
      renderExportFilters: (props) => createElement(ExportDayFilters, { ...props, days: latest.current.days }),
      ...(canEdit
        ? {
            renderCustomSharePanel: () =>
              createElement(ScheduleSharePanel, {
                projectId,
                days: latest.current.days,
                buildSnapshot: (days, level) => latest.current.buildSnapshot(days, level),
              }),
          }
        : {}),
    });
    return () => setActions({});
  }, [active, canEdit, projectId, setActions]);
}
