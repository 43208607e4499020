// The Export panel's "Combine with other documents…": lists the project's documents that can be
// joined, lets the user pick and order them, and builds one PDF with a contents page in front.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { resolveTimeFormat } from "@/lib/time/timeFormat";
import { cn } from "@/lib/util/cn";
import type { CombinedJob } from "../data/combinedPdf";
import { loadCombineSections } from "../data/combineSections";
import { getExportedByName } from "../data/exportedByName";
import { useExportPrefs } from "../data/useExportPrefs";
import { toBrandData } from "../model/brandData";
import {
  COMBINE_SECTION_LABELS,
  combinedExportedText,
  combineItems,
  effectiveOrientation,
  moveItem,
  selectedTypes,
  type CombineItem,
  type CombineSectionType,
  type SectionResult,
} from "../model/combineSections";
import type { PdfOrientation, PdfPageSize } from "../model/pdfRequest";

export interface CombineExportSectionProps {
  currentDocType?: string;
  currentCallsheetId?: string;
  onActiveChange: (active: boolean) => void;
  onClose: () => void;
}

const PAGE_SIZES: readonly [PdfPageSize, string][] = [
  ["letter", "US Letter"],
  ["a4", "A4"],
];
const ORIENTATIONS: readonly [PdfOrientation, string][] = [
  ["portrait", "Portrait"],
  ["landscape", "Landscape"],
];
const COMBINE_DEFAULTS = { pageSize: "letter", orientation: "portrait" };

function ChoiceRow<T extends string>({
  label,
  choices,
  value,
  disabled,
  onChange,
}: {
  label: string;
  choices: readonly [T, string][];
  value: T;
  disabled?: boolean;
  onChange: (value: T) => void;
}) {
  return (
    <div role="group" aria-label={label} className="flex items-center gap-2 text-[12px]">
      <span className="w-20 text-muted-foreground">{label}</span>
      {choices.map(([choice, text]) => (
        <button
          key={choice}
          type="button"
          disabled={disabled}
          aria-pressed={value === choice}
          onClick={() => onChange(choice)}
          className={cn(
            "rounded-md border border-border px-2 py-1 disabled:opacity-50",
            value === choice && "border-primary bg-primary text-primary-foreground",
          )}
        >
          {text}
        </button>
      ))}
    </div>
  );
}

export function CombineExportSection({ currentDocType, currentCallsheetId, onActiveChange, onClose }: CombineExportSectionProps) {
  const scope = useShellScope();
  const projectId = scope.mode === "project" ? (scope.projectId ?? null) : null;
  const { projects } = useProjects();
  const project = projects.find((row) => row.id === projectId);
  const brand = useProjectBrand(projectId);
  // The project's own format, else the user's: the format the project's pages show.
  const timeFormat = resolveTimeFormat(project?.time_format, useTimeFormat());
  const { resolveDefaults, persist, isLoaded } = useExportPrefs();
  const [active, setActive] = useState(false);
  const [items, setItems] = useState<CombineItem[] | null>(null);
  const [results, setResults] = useState<Record<CombineSectionType, SectionResult> | null>(null);
  const [pageSize, setPageSize] = useState<PdfPageSize>("letter");
  const [orientation, setOrientation] = useState<PdfOrientation>("portrait");
  const [busy, setBusy] = useState(false);
  const edited = useRef(false);

  useEffect(() => {
    if (!isLoaded || edited.current || !projectId) return;
    const remembered = resolveDefaults("combine", COMBINE_DEFAULTS, projectId);
    if (remembered.pageSize === "letter" || remembered.pageSize === "a4") setPageSize(remembered.pageSize);
    if (remembered.orientation === "portrait" || remembered.orientation === "landscape") setOrientation(remembered.orientation);
  }, [isLoaded, resolveDefaults, projectId]);

  if (!projectId) return null;
  const projectTitle = project?.title || "Untitled Project";
  const brandData = toBrandData(brand.data);

  const open = async () => {
    setActive(true);
    onActiveChange(true);
    setItems(null);
    try {
      const loaded = await loadCombineSections({
        projectId,
        brand: brandData,
        projectTitle,
        callsheetId: currentCallsheetId ?? null,
        timeFormat,
      });
      setResults(loaded);
      setItems(combineItems(loaded, currentDocType));
    } catch (error) {
      console.error("combine: loading the documents failed", error);
      toast.error("Could not load documents to combine");
      setItems([]);
    }
  };
  const cancel = () => {
    setActive(false);
    onActiveChange(false);
    setItems(null);
    setResults(null);
  };

  if (!active) {
    return (
      <Button variant="secondary" fullWidth leadingIcon={<Icon name="files" size="sm" />} onClick={() => void open()}>
        Combine with other documents…
      </Button>
    );
  }

  const selection = items ? selectedTypes(items) : [];
  const orientationNow = effectiveOrientation(orientation, selection);
  const choose = (next: { pageSize?: PdfPageSize; orientation?: PdfOrientation }) => {
    edited.current = true;
    const chosen = { pageSize: next.pageSize ?? pageSize, orientation: next.orientation ?? orientation };
    setPageSize(chosen.pageSize);
    setOrientation(chosen.orientation);
    persist("combine", chosen, projectId);
  };

  const download = async () => {
    if (!results) return;
    persist("combine", { pageSize, orientation }, projectId);
    const jobs: CombinedJob[] = [];
    for (const type of selection) {
      const result = results[type];
      if (result.status === "ready") jobs.push({ type, job: result.job, cover: result.cover });
    }
    if (jobs.length === 0) return;
    setBusy(true);
    const toastId = toast.loading(jobs.length > 1 ? "Building combined PDF…" : "Generating PDF…");
    try {
      const exportedBy = await getExportedByName();
      // The PDF library is large and only combining needs it: it loads on the first combine.
      const { buildCombinedPdf } = await import("../data/combinedPdf");
      const result = await buildCombinedPdf(jobs, {
        projectId,
        projectTitle,
        pageSize,
        orientation: orientationNow,
        exportedBy,
        brand: brandData,
      });
      if (result.downloaded) {
        toast.success(combinedExportedText(jobs.length, result.failed.length), { id: toastId });
        onClose();
      } else {
        toast.error("Nothing to export", { id: toastId });
      }
    } catch (error) {
      console.error("combine: building the PDF failed", error);
      toast.error("Failed to build combined PDF", { id: toastId });
    } finally {
      setBusy(false);
    }
  };

  const selectable = items?.some((item) => item.selectable) ?? false;
  return (
    <div className="flex flex-col" style={{ gap: 10 }}>
      <div className="flex items-center justify-between">
        <SectionLabel>Combine into one PDF</SectionLabel>
        <button type="button" className="text-[12px] text-muted-foreground hover:text-foreground" onClick={cancel}>
          Cancel
        </button>
      </div>
      {items === null ? (
        <p className="text-[12px] text-muted-foreground">Finding documents…</p>
      ) : items.length === 0 ? (
        <p className="text-[12px] text-muted-foreground">This project has no documents to combine yet.</p>
      ) : (
        <ul aria-label="Documents to combine" className="flex flex-col gap-1">
          {items.map((item, index) => (
            <li key={item.type} className={cn("flex items-center gap-2 text-[13px]", !item.selectable && "opacity-50")}>
              <button
                type="button"
                disabled={!item.selectable}
                aria-pressed={item.checked}
                aria-label={COMBINE_SECTION_LABELS[item.type]}
                onClick={() =>
                  setItems(
                    (current) =>
                      current?.map((entry) => (entry.type === item.type ? { ...entry, checked: !entry.checked } : entry)) ?? null,
                  )
                }
                className="flex h-4 w-4 items-center justify-center rounded border border-border aria-pressed:bg-primary aria-pressed:text-primary-foreground"
              >
                {item.checked ? <Icon name="check" size="xs" /> : null}
              </button>
              <span className="min-w-0 flex-1">
                <span className="block truncate">{COMBINE_SECTION_LABELS[item.type]}</span>
                {item.hint ? <span className="block text-[11px] text-muted-foreground">{item.hint}</span> : null}
              </span>
              <button
                type="button"
                title="Move up"
                aria-label="Move up"
                disabled={index === 0}
                onClick={() => setItems((current) => (current ? moveItem(current, index, -1) : current))}
                className="disabled:opacity-30"
              >
                <Icon name="chevron-up" size="xs" />
              </button>
              <button
                type="button"
                title="Move down"
                aria-label="Move down"
                disabled={index === items.length - 1}
                onClick={() => setItems((current) => (current ? moveItem(current, index, 1) : current))}
                className="disabled:opacity-30"
              >
                <Icon name="chevron-down" size="xs" />
              </button>
            </li>
          ))}
        </ul>
      )}
      <ChoiceRow label="Page size" choices={PAGE_SIZES} value={pageSize} onChange={(value) => choose({ pageSize: value })} />
      <ChoiceRow
        label="Orientation"
        choices={ORIENTATIONS}
        value={orientationNow}
        disabled={selection.includes("script")}
        onChange={(value) => choose({ orientation: value })}
      />
      {selection.includes("script") ? (
        <p className="text-[11px] text-muted-foreground">Portrait only: the script is portrait-only.</p>
      ) : null}
      <Button
        fullWidth
        disabled={busy || selection.length === 0 || !selectable}
        aria-busy={busy || undefined}
        leadingIcon={<Icon name={busy ? "loader-circle" : "file-down"} size="sm" className={busy ? "animate-spin" : undefined} />}
        onClick={() => void download()}
      >
        {busy ? "Generating…" : selection.length > 1 ? `Download combined PDF (${selection.length})` : "Download PDF"}
      </Button>
    </div>
  );
}
