// The owner and address suggestions of the gear form: values used in the project, values saved on
// the account, and which address goes with which owner.

export interface RecallRow {
  key: string;
  /** The saved row's id; null for a value only used in the project. */
  id: string | null;
  deletable: boolean;
  dismissible: boolean;
  projectItemCount: number;
  value: string;
  secondary: string | null;
}

export interface RecallItem {
  ownership: string | null;
  owner_address: string | null;
  created_at: string;
}

export interface SavedOwner {
  id: string;
  name: string;
  last_used_at: string;
}

export interface SavedAddress {
  id: string;
  address: string;
  last_used_at: string;
}

export type RecallKind = "owner" | "address";

const clean = (text: string | null | undefined) => (text ?? "").trim();
const newestFirst = <T extends { created_at: string }>(rows: readonly T[]) =>
  [...rows].sort((a, b) => (a.created_at < b.created_at ? 1 : a.created_at > b.created_at ? -1 : 0));

/** One row per value used in the project (ignoring case), newest spelling first, hidden ones left out. */
export function projectRecallRows(items: readonly RecallItem[], kind: RecallKind, hidden: ReadonlySet<string>): RecallRow[] {
  const rows = new Map<string, RecallRow>();
  for (const item of newestFirst(items)) {
    const value = clean(kind === "owner" ? item.ownership : item.owner_address);
    const other = clean(kind === "owner" ? item.owner_address : item.ownership);
    const lower = value.toLowerCase();
    if (!value || hidden.has(lower)) continue;
    const row = rows.get(lower) ?? {
      key: `project-${kind}-${lower}`,
      id: null,
      deletable: false,
      dismissible: true,
      projectItemCount: 0,
      value,
      secondary: null,
    };
    row.projectItemCount += 1;
    if (!row.secondary && other) row.secondary = other;
    rows.set(lower, row);
  }
  return [...rows.values()];
}

/** From the project's items, then the items of the user's other projects: the newest pairing wins. */
export function pairingMap(projectItems: readonly RecallItem[], source: readonly RecallItem[], from: RecallKind): Map<string, string> {
  const map = new Map<string, string>();
  for (const item of [...newestFirst(projectItems), ...newestFirst(source)]) {
    const owner = clean(item.ownership);
    const address = clean(item.owner_address);
    if (!owner || !address) continue;
    const [key, value] = from === "owner" ? [owner, address] : [address, owner];
    if (!map.has(key.toLowerCase())) map.set(key.toLowerCase(), value);
  }
  return map;
}

const monthYear = new Intl.DateTimeFormat("en-AU", { month: "long", year: "numeric" });

export function lastUsedText(lastUsedAt: string | null | undefined): string | null {
  if (!lastUsedAt) return null;
  const date = new Date(lastUsedAt);
  return Number.isNaN(date.getTime()) ? null : `Last used ${monthYear.format(date)}`;
}

export function savedOwnerRows(owners: readonly SavedOwner[], ownerToAddress: ReadonlyMap<string, string>): RecallRow[] {
  return owners.map((owner) => ({
    key: `saved-owner-${owner.id}`,
    id: owner.id,
    deletable: true,
    dismissible: false,
    projectItemCount: 0,
    value: owner.name,
    secondary: ownerToAddress.get(owner.name.trim().toLowerCase()) ?? null,
  }));
}

export function savedAddressRows(addresses: readonly SavedAddress[], addressToOwner: ReadonlyMap<string, string>): RecallRow[] {
  return addresses.map((address) => ({
    key: `saved-address-${address.id}`,
    id: address.id,
    deletable: true,
    dismissible: false,
    projectItemCount: 0,
    value: address.address,
    secondary: addressToOwner.get(address.address.trim().toLowerCase()) ?? lastUsedText(address.last_used_at),
  }));
}

export const SAVED_ROWS_FOLDED = 3;

export interface RecallSections {
  project: RecallRow[];
  saved: RecallRow[];
  hiddenSaved: number;
  /** How many saved rows match, folded or not. */
  savedTotal: number;
}

/** What the popover lists for a query: matching project rows, then matching saved rows not in the project. */
export function recallSections(
  projectRows: readonly RecallRow[],
  savedRows: readonly RecallRow[],
  query: string,
  expanded: boolean,
): RecallSections {
  const needle = query.trim().toLowerCase();
  const matches = (row: RecallRow) => row.value.toLowerCase().includes(needle);
  const savedByValue = new Map(savedRows.map((row) => [row.value.trim().toLowerCase(), row]));
  const inProject = new Set(projectRows.map((row) => row.value.trim().toLowerCase()));
  const project = projectRows.filter(matches).map((row) => {
    const saved = savedByValue.get(row.value.trim().toLowerCase());
    return saved ? { ...row, id: saved.id } : row;
  });
  const allSaved = savedRows.filter((row) => !inProject.has(row.value.trim().toLowerCase()) && matches(row));
  const saved = expanded ? allSaved : allSaved.slice(0, SAVED_ROWS_FOLDED);
  return { project, saved, hiddenSaved: allSaved.length - saved.length, savedTotal: allSaved.length };
}
