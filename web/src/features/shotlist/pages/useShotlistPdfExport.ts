// The shot list's PDF export: the filtered scenes and their shots as a list or as shot cards.
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { castMemberLabel, type CastMember } from "@/features/people/data/useProjectCast";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { toBrandData } from "@/features/hub/model/brandData";
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import type { Scene, Shot } from "../data/shotlistRows";
import type { CustomValuesMap } from "../data/shotlistReads";
import type { ShotCustomField } from "../model/customFields";
import { exportTemplateOf, shotlistExportData, type ExportFilterMode } from "../model/shotlistExport";

export const SHOTLIST_EXPORT_DEFAULTS: ExportOptions = { orientation: "landscape", pageSize: "letter", filterMode: "all", layout: "table" };

const text = (value: unknown, fallback: string) => (typeof value === "string" && value !== "" ? value : fallback);

export function useShotlistPdfExport({
  projectId,
  scenes,
  shotsByScene,
  cast,
  castIdsOf,
  fields,
  valuesMap,
}: {
  projectId: string;
  scenes: readonly Scene[];
  shotsByScene: Readonly<Record<string, readonly Shot[]>>;
  cast: readonly CastMember[];
  castIdsOf: (shotId: string) => string[];
  fields: readonly ShotCustomField[];
  valuesMap: CustomValuesMap;
}) {
  const { projects } = useProjects();
  const project = projects.find((entry) => entry.id === projectId);
  const brand = useProjectBrand(projectId);

  return async (options: ExportOptions) => {
    const castById = new Map(cast.map((member) => [member.id, member]));
    const data = shotlistExportData(
      {
        projectTitle: project?.title ?? null,
        aspectRatio: project?.aspect_ratio ?? null,
        scenes,
        shotsByScene,
        castLabelOf: (shotId) => {
          const labels = castIdsOf(shotId)
            .map((id) => castById.get(id))
            .filter((member): member is CastMember => !!member)
            .map(castMemberLabel)
            .filter((label) => label !== "");
          return labels.length > 0 ? labels.join(", ") : null;
        },
        fields,
        valuesOf: (shotId) => valuesMap[shotId],
        exportedBy: await getExportedByName(),
        exportDate: new Date().toLocaleDateString(),
      },
      {
        filterMode: text(options.filterMode, "all") as ExportFilterMode,
        timeOfDay: text(options.timeOfDay, "Day"),
        selectedSceneIds: Array.isArray(options.selectedSceneIds) ? (options.selectedSceneIds as string[]) : undefined,
      },
    );
    const made = await generatePdf({
      templateType: exportTemplateOf(text(options.layout, "table")),
      data,
      orientation: options.orientation === "portrait" ? "portrait" : "landscape",
      pageSize: options.pageSize === "a4" ? "a4" : "letter",
      brandData: toBrandData(brand.data),
      projectId,
    });
    if (!made.success && !made.cancelled) throw new Error("The shot list's PDF was not made");
  };
}
