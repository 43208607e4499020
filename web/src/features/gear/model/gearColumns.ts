// The gear table's columns: the built-in ones, the custom ones a user adds, and which show before
// anything is stored.

export interface GearCustomColumn {
  key: `cf_${string}`;
  label: string;
}

export interface GearColumn {
  key: string;
  label: string;
  /** Always shown. */
  locked?: boolean;
  custom?: boolean;
  minWidth?: number;
}

export const GEAR_COLUMNS: readonly GearColumn[] = [
  { key: "name", label: "Name", locked: true, minWidth: 160 },
  { key: "category", label: "Department", minWidth: 110 },
  { key: "status", label: "Status", minWidth: 84 },
  { key: "quantity", label: "Qty", minWidth: 48 },
  { key: "urgency", label: "Priority", minWidth: 112 },
  { key: "ownership", label: "Ownership", minWidth: 100 },
  { key: "owner_address", label: "Address", minWidth: 140 },
  { key: "pickup_date", label: "Pickup", minWidth: 90 },
  { key: "dropoff_date", label: "Dropoff", minWidth: 90 },
  { key: "notes", label: "Notes", minWidth: 145 },
];

export interface GearDisplayOptions {
  ownership: boolean;
  dates: boolean;
  notes: boolean;
  groupByDepartment: boolean;
}

export const DEFAULT_DISPLAY: GearDisplayOptions = { ownership: true, dates: true, notes: true, groupByDepartment: true };

export function defaultVisibleColumns(display: GearDisplayOptions, showOwnerAddress: boolean): string[] {
  return [
    "name",
    "category",
    "status",
    "quantity",
    "urgency",
    ...(display.ownership ? ["ownership"] : []),
    ...(display.ownership && showOwnerAddress ? ["owner_address"] : []),
    ...(display.dates ? ["pickup_date", "dropoff_date"] : []),
    ...(display.notes ? ["notes"] : []),
  ];
}

export function isCustomColumn(value: unknown): value is GearCustomColumn {
  if (typeof value !== "object" || value === null) return false;
  const { key, label } = value as { key?: unknown; label?: unknown };
  return typeof key === "string" && /^cf_[a-z0-9_]+$/.test(key) && typeof label === "string";
}

/** The columns in the stored order; columns missing from it follow in their own order. */
export function orderedColumns(customColumns: readonly GearCustomColumn[], order: readonly string[]): GearColumn[] {
  const all: GearColumn[] = [
    ...GEAR_COLUMNS,
    ...customColumns.map((column) => ({ key: column.key, label: column.label, custom: true, minWidth: 90 })),
  ];
  const rank = new Map(order.map((key, index) => [key, index]));
  return all
    .map((column, index) => ({ column, index }))
    .sort((a, b) => (rank.get(a.column.key) ?? order.length + a.index) - (rank.get(b.column.key) ?? order.length + b.index))
    .map(({ column }) => column);
}

/** The stored order with every missing column key appended; null when nothing was missing. */
export function completedOrder(order: readonly string[], keys: readonly string[]): string[] | null {
  const missing = keys.filter((key) => !order.includes(key));
  return missing.length === 0 ? null : [...order, ...missing];
}
