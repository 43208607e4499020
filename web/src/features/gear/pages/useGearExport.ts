// The gear page's part of the frame's share actions on a desktop: the gear PDF with its layout
// options and filters, and (once supplied) the share link and panel.
import { createElement, useEffect, useRef } from "react";
import { toast } from "sonner";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { toBrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import { GearExportFilters, GearOrganizeSwitch } from "../components/GearExportControls";
import type { EquipmentItem } from "../model/equipment";
import {
  exportDepartmentValues,
  exportedGear,
  exportOwnerKeys,
  GEAR_EXPORT_DEFAULTS,
  gearFileName,
  gearGroupBy,
  NO_GEAR_MATCHES,
} from "../model/gearExport";
import type { GearSlots } from "./gearSlots";

export interface GearExportSources {
  title: string;
  items: readonly EquipmentItem[];
  deptLabel: (value: string) => string;
}

export function useGearExport(active: boolean, projectId: string, canEdit: boolean, sources: GearExportSources, slots: GearSlots): void {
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
      const gear = exportedGear(source.items, options);
      if (gear.length === 0) {
        toast.error(NO_GEAR_MATCHES);
        return;
      }
      const made = await generatePdf({
        templateType: "gearlist",
        data: {
          project: { name: source.title || "Untitled Project" },
          gear,
          gearGroupBy: gearGroupBy(options),
          exportDate: new Date().toLocaleDateString(),
          exportedBy: await getExportedByName(),
        },
        filename: gearFileName(source.title),
        exactFileName: true,
        orientation: options.orientation === "landscape" ? "landscape" : "portrait",
        pageSize: options.pageSize === "a4" ? "a4" : "letter",
        brandData: toBrandData(projectBrand),
        projectId,
      });
      if (!made.success && !made.cancelled) throw new Error("The gear PDF was not made");
    };
    setActions({
      exportLabel: "Export PDF",
      exportHeaderLabel: "LAYOUT OPTIONS",
      combineDocType: "gear",
      exportPrefsKey: "gear",
      exportFormat: { pageSize: false, orientation: false },
      defaultExportOptions: GEAR_EXPORT_DEFAULTS,
      exportPdfInline: exportPdf,
      renderExportSwitcher: (props) => createElement(GearOrganizeSwitch, props),
      renderExportFilters: (props) => {
        const { items, deptLabel } = latest.current.sources;
        return createElement(GearExportFilters, {
          ...props,
          departments: exportDepartmentValues(items),
          owners: exportOwnerKeys(items),
          deptLabel,
        });
      },
      ...(getShareLinkUrl ? { getShareLinkUrl } : {}),
      ...(canEdit && renderSharePanel ? { renderCustomSharePanel: renderSharePanel } : {}),
    });
    return () => setActions({});
  }, [active, canEdit, getShareLinkUrl, projectId, renderSharePanel, setActions]);
}
