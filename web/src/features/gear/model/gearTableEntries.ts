// The gear table's groups as one run of entries (a department's header, then its items), the
// unit the table draws a window of.
import type { EquipmentItem } from "./equipment";
import type { GearGroup } from "./gearListView";

export type GearTableEntry = { kind: "header"; group: GearGroup; number: number } | { kind: "item"; item: EquipmentItem };

export function gearTableEntries(groups: readonly GearGroup[], grouped: boolean): GearTableEntry[] {
  return groups.flatMap((group, index): GearTableEntry[] => [
    ...(grouped ? [{ kind: "header" as const, group, number: index + 1 }] : []),
    ...group.items.map((item) => ({ kind: "item" as const, item })),
  ]);
}

export function entryKey(entry: GearTableEntry | undefined): string {
  if (!entry) return "";
  return entry.kind === "header" ? `department:${entry.group.value}` : entry.item.id;
}

/** Where the item of `id` stands among the entries; -1 when it is not shown. */
export function entryIndexOf(entries: readonly GearTableEntry[], id: string): number {
  return entries.findIndex((entry) => entry.kind === "item" && entry.item.id === id);
}
