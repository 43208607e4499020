// The people page's part of the frame's share actions on a desktop: the PDF of cast and crew with
// their answers per day, and (once supplied) the share link and panel.
import { createElement, useEffect, useRef } from "react";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { toBrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import { PeopleDayColumns, PeopleIncludeSwitch } from "../components/PeopleExportControls";
import type { AvailabilityEntry } from "../model/availability";
import { peopleListRequest, type PeopleInclude } from "../model/peopleExport";
import type { PersonRow } from "../model/peopleRows";
import type { PeopleSlots } from "./peopleSlots";

export const PEOPLE_EXPORT_DEFAULTS: ExportOptions = {
  orientation: "portrait",
  pageSize: "letter",
  include: "both",
  includeAvailability: true,
  dayColumns: "all",
};

export interface PeopleExportSources {
  title: string;
  cast: readonly PersonRow[];
  crew: readonly PersonRow[];
  shootDays: readonly { id: string; date: string; dayNumber: number; label?: string | null }[];
  castAvailability: readonly AvailabilityEntry[];
  crewAvailability: readonly AvailabilityEntry[];
}

const today = () => {
  const now = new Date();
  const pad = (value: number) => String(value).padStart(2, "0");
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
};

export function usePeopleExport(
  active: boolean,
  projectId: string,
  canEdit: boolean,
  sources: PeopleExportSources,
  slots: Pick<PeopleSlots, "getShareLinkUrl" | "renderSharePanel">,
): void {
  const { setActions } = useShareActions();
  const brand = useProjectBrand(projectId).data;
  const latest = useRef({ sources, brand });
  useEffect(() => {
    latest.current = { sources, brand };
  });
  const { getShareLinkUrl, renderSharePanel } = slots;
  useEffect(() => {
    if (!active) return undefined;
    const exportPdf = async (options: ExportOptions) => {
      const { sources: source, brand: projectBrand } = latest.current;
      const include: PeopleInclude = options.include === "cast" || options.include === "crew" ? options.include : "both";
      const made = await generatePdf(
        peopleListRequest(
          {
            title: source.title,
            cast: source.cast,
            crew: source.crew,
            shootDays: source.shootDays,
            availability: [...source.castAvailability, ...source.crewAvailability],
          },
          {
            include,
            orientation: options.orientation === "landscape" ? "landscape" : "portrait",
            pageSize: options.pageSize === "a4" ? "a4" : "letter",
            includeAvailability: options.includeAvailability !== false,
            dayColumns: options.dayColumns,
          },
          { date: today(), exportedBy: await getExportedByName(), brandData: toBrandData(projectBrand), projectId },
        ),
      );
      if (!made.success && !made.cancelled) throw new Error("The people PDF was not made");
    };
    setActions({
      exportLabel: "Export PDF",
      exportPrefsKey: "people",
      exportFormat: { pageSize: false, orientation: true },
      defaultExportOptions: PEOPLE_EXPORT_DEFAULTS,
      exportPdfInline: exportPdf,
      renderExportSwitcher: (props) => createElement(PeopleIncludeSwitch, props),
      renderExportFilters: (props) => createElement(PeopleDayColumns, { ...props, dayCount: latest.current.sources.shootDays.length }),
      ...(getShareLinkUrl ? { getShareLinkUrl } : {}),
      ...(canEdit && renderSharePanel ? { renderCustomSharePanel: renderSharePanel } : {}),
    });
    return () => setActions({});
  }, [active, canEdit, getShareLinkUrl, projectId, renderSharePanel, setActions]);
}
