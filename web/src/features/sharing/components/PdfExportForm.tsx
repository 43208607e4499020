// The form of one dashboard export: the surface's options, the last attempt's hint, "Cancel"
// and "Export PDF".
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import type { PdfOrientation, PdfPageSize } from "@/features/hub/model/pdfRequest";
import type { PeopleInclude } from "@/features/people/model/peopleExport";
import { BOARD_TYPES, boardTypeLabel } from "@/features/rich-docs/beat-board/model/boardExport";
import type { ExportLayout } from "@/features/shotlist/model/shotlistExport";
import { useShareableDocuments } from "../data/useProjectDocuments";
import { UNTITLED_DOCUMENT } from "../model/documentShares";
import type { DashboardExportOptions } from "../data/runDashboardPdfExport";
import { defaultOrientation, PDF_EXPORT_SURFACE_INFO, type PdfExportSurface } from "../model/pdfExportSurfaces";
import { CallsheetPicker } from "./CallsheetPicker";
import { DashboardSpinner } from "./DashboardSection";

function Choice<T extends string>({
  label,
  value,
  choices,
  onChange,
}: {
  label: string;
  value: T;
  choices: readonly [T, string][];
  onChange: (value: T) => void;
}) {
  return (
    <label className="flex flex-col" style={{ gap: 4, fontSize: 12 }}>
      {label}
      <Select value={value} onValueChange={(next) => onChange(next as T)}>
        <SelectTrigger aria-label={label} style={{ height: 30 }}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {choices.map(([choice, text]) => (
            <SelectItem key={choice} value={choice}>
              {text}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </label>
  );
}

const PAGE_SIZES: readonly [PdfPageSize, string][] = [
  ["letter", "US Letter"],
  ["a4", "A4"],
];
const ORIENTATIONS: readonly [PdfOrientation, string][] = [
  ["landscape", "Landscape"],
  ["portrait", "Portrait"],
];
const LAYOUTS: readonly [ExportLayout, string][] = [
  ["table", "Table"],
  ["storyboard", "Storyboard cards"],
];
const INCLUDES: readonly [PeopleInclude, string][] = [
  ["both", "Cast and crew"],
  ["cast", "Cast only"],
  ["crew", "Crew only"],
];

function BoardPicker({ projectId, ticked, onTicked }: { projectId: string; ticked: readonly string[]; onTicked: (ids: string[]) => void }) {
  const { documents, isLoading } = useShareableDocuments(projectId, true);
  const boards = documents.filter((document) => (BOARD_TYPES as readonly string[]).includes(document.type));
  const [seeded, setSeeded] = useState(false);
  // The first time the boards arrive, all of them are ticked.
  useEffect(() => {
    if (seeded || isLoading) return;
    setSeeded(true);
    onTicked(boards.map((board) => board.id));
  }, [seeded, isLoading, boards, onTicked]);
  if (isLoading) return <DashboardSpinner label="Loading documents" />;
  if (boards.length === 0)
    return <p style={{ margin: 0, fontSize: 12 }}>No boards yet. Create a whiteboard, diagram, or beat board first.</p>;
  return (
    <ul className="flex flex-col" style={{ gap: 6, margin: 0, padding: 0, listStyle: "none", maxHeight: 160, overflowY: "auto" }}>
      {boards.map((board) => {
        const title = board.title?.trim() || "Untitled board";
        return (
          <li key={board.id} className="flex items-center" style={{ gap: 8, fontSize: 13 }}>
            <Checkbox
              aria-label={`Include ${title}`}
              checked={ticked.includes(board.id)}
              onCheckedChange={(on) => onTicked(on === true ? [...ticked, board.id] : ticked.filter((id) => id !== board.id))}
            />
            <span className="min-w-0 flex-1 truncate">{title}</span>
            <span style={{ fontSize: 11, color: "var(--text-ter)" }}>{boardTypeLabel(board.type)}</span>
          </li>
        );
      })}
    </ul>
  );
}

function DocumentPicker({ projectId, chosen, onChosen }: { projectId: string; chosen: string; onChosen: (id: string) => void }) {
  const { documents, isLoading } = useShareableDocuments(projectId, true);
  const richDocuments = documents.filter((document) => document.type === "richdoc");
  if (isLoading) return <DashboardSpinner label="Loading documents" />;
  if (richDocuments.length === 0) return <p style={{ margin: 0, fontSize: 12 }}>No documents yet. Create one on the Docs page first.</p>;
  return (
    <label className="flex flex-col" style={{ gap: 4, fontSize: 12 }}>
      Document
      <Select value={chosen} onValueChange={onChosen}>
        <SelectTrigger aria-label="Document" style={{ height: 30 }}>
          <SelectValue placeholder="Choose a document" />
        </SelectTrigger>
        <SelectContent>
          {richDocuments.map((document) => (
            <SelectItem key={document.id} value={document.id}>
              {document.title?.trim() || UNTITLED_DOCUMENT}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </label>
  );
}

export function PdfExportForm({
  surface,
  projectId,
  hint,
  exporting,
  onExport,
  onClose,
}: {
  surface: PdfExportSurface;
  projectId: string;
  hint: string | null;
  exporting: boolean;
  onExport: (options: DashboardExportOptions) => void;
  onClose: () => void;
}) {
  const info = PDF_EXPORT_SURFACE_INFO[surface];
  const [pageSize, setPageSize] = useState<PdfPageSize>("letter");
  const [orientation, setOrientation] = useState<PdfOrientation>(() => defaultOrientation(surface));
  const [boardIds, setBoardIds] = useState<string[]>([]);
  const [documentId, setDocumentId] = useState("");
  const [callsheetId, setCallsheetId] = useState("");
  const [layout, setLayout] = useState<ExportLayout>("table");
  const [include, setInclude] = useState<PeopleInclude>("both");
  const [includeAvailability, setIncludeAvailability] = useState(true);
  const blocked =
    exporting ||
    (surface === "boards" && boardIds.length === 0) ||
    (surface === "document" && documentId === "") ||
    (surface === "callsheet" && callsheetId === "");
  const options = (): DashboardExportOptions => {
    switch (surface) {
      case "script":
        return { pageSize };
      case "schedule":
      case "gear":
        return { orientation, pageSize };
      case "shotlist":
        return { layout, orientation, pageSize };
      case "people":
        return { include, orientation, pageSize, includeAvailability };
      case "callsheet":
        return { callsheetId };
      case "boards":
        return { orientation, boardIds };
      case "document":
        return { documentId };
    }
  };
  return (
    <div
      role="group"
      aria-label={`Export ${info.label.toLowerCase()} PDF`}
      className="flex flex-col"
      style={{ border: "1px solid var(--border)", borderRadius: 10, padding: 14, gap: 12 }}
    >
      <div className="flex items-baseline justify-between" style={{ gap: 8 }}>
        <span style={{ fontSize: 13, fontWeight: 600 }}>Export {info.label.toLowerCase()} PDF</span>
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{info.hint}</span>
      </div>
      {surface === "script" ? <Choice label="Page size" value={pageSize} choices={PAGE_SIZES} onChange={setPageSize} /> : null}
      {surface === "shotlist" ? <Choice label="Layout" value={layout} choices={LAYOUTS} onChange={setLayout} /> : null}
      {surface === "people" ? <Choice label="Include" value={include} choices={INCLUDES} onChange={setInclude} /> : null}
      {surface === "schedule" || surface === "shotlist" || surface === "gear" || surface === "people" ? (
        <div className="flex" style={{ gap: 8 }}>
          <Choice label="Orientation" value={orientation} choices={ORIENTATIONS} onChange={setOrientation} />
          <Choice label="Page size" value={pageSize} choices={PAGE_SIZES} onChange={setPageSize} />
        </div>
      ) : null}
      {surface === "people" ? (
        <label className="flex items-center" style={{ gap: 8, fontSize: 12 }}>
          <Checkbox checked={includeAvailability} onCheckedChange={(on) => setIncludeAvailability(on === true)} />
          Include availability summary
        </label>
      ) : null}
      {surface === "boards" ? (
        <>
          <Choice label="Orientation" value={orientation} choices={ORIENTATIONS} onChange={setOrientation} />
          <BoardPicker projectId={projectId} ticked={boardIds} onTicked={setBoardIds} />
        </>
      ) : null}
      {surface === "callsheet" ? (
        <CallsheetPicker
          projectId={projectId}
          chosen={callsheetId}
          onChosen={setCallsheetId}
          emptyText="Create a callsheet first to export it."
        />
      ) : null}
      {surface === "document" ? <DocumentPicker projectId={projectId} chosen={documentId} onChosen={setDocumentId} /> : null}
      {hint ? <p style={{ margin: 0, fontSize: 12, color: "var(--text-sec)" }}>{hint}</p> : null}
      <div className="flex justify-end" style={{ gap: 8 }}>
        <Button size="sm" variant="ghost" onClick={onClose}>
          Cancel
        </Button>
        <Button
          size="sm"
          disabled={blocked}
          leadingIcon={
            <Icon name={exporting ? "loader-circle" : "file-down"} size="sm" className={exporting ? "animate-spin" : undefined} />
          }
          onClick={() => onExport(options())}
        >
          Export PDF
        </Button>
      </div>
    </div>
  );
}
