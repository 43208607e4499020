// Sample content of the layouts page.
import type { PinnedItem, ShellScope } from "@/components/primitives/layouts/ShellScope";

export const LAYOUT_PINNED: readonly PinnedItem[] = [
  { id: "pin-1", type: "document", label: "Production Notes", href: "/projects/late-bloomers/docs/production-notes", status: "saved" },
  { id: "pin-2", type: "canvas", label: "Location Map", href: "/projects/late-bloomers/canvases/location-map" },
  { id: "pin-3", type: "beat", label: "Act Structure", href: "/projects/late-bloomers/beats/act-structure" },
];

export const LAYOUT_SCOPE: ShellScope = {
  mode: "project",
  projectId: "late-bloomers",
  projectName: "Late Bloomers",
  pinnedItems: LAYOUT_PINNED,
};

export interface LayoutShot {
  id: string;
  description: string;
  type: string;
  lens: string;
  status: string;
}

export const LAYOUT_SHOTS: readonly LayoutShot[] = [
  { id: "1A", description: "Wide establishing shot of the warehouse exterior", type: "Wide", lens: "24mm", status: "Done" },
  { id: "1B", description: "Medium: Detective enters through side door", type: "Medium", lens: "35mm", status: "In Progress" },
  { id: "1C", description: "Close-up on the lock: scratched, forced", type: "CU", lens: "85mm", status: "Not started" },
  { id: "1D", description: "OTS: partner covering the rear entrance", type: "OTS", lens: "50mm", status: "Not started" },
  { id: "2A", description: "Two-shot: suspects framed by broken window", type: "Wide", lens: "35mm", status: "Done" },
];

const STATUS_COLOURS: Readonly<Record<string, string>> = {
  Done: "var(--success)",
  "In Progress": "var(--warning)",
  "Not started": "var(--text-ter)",
};

export function statusColour(status: string): string {
  return STATUS_COLOURS[status] ?? "var(--text-ter)";
}
