// One department of the public gear list: a table section on wider screens and a collapsible
// section of cards on phones, each with its owner groups.
import { ShareSection } from "@/features/collaboration/share/components/ShareSection";

import { priorityClasses, priorityLabel } from "../../model/priority";
import type { SharedDepartment, SharedGearItem, SharedOwnerGroup } from "../../model/sharing/sharedGearList";

// The session recorder of product analytics leaves these out.
const NO_CAPTURE = "ph-no-capture";
const EM_DASH = "—";
export const SHARED_GEAR_GRID = "1fr 56px 120px 180px 104px";

function PriorityBadge({ urgency }: { urgency: string | null }) {
  const label = priorityLabel(urgency);
  if (!label) return <span>{EM_DASH}</span>;
  return (
    <span title={label} className={`inline-flex rounded border px-1.5 py-0.5 text-[11px] font-medium ${priorityClasses(urgency)}`}>
      {label}
    </span>
  );
}

function OwnerHeading({ group }: { group: SharedOwnerGroup }) {
  if (!group.owner) return null;
  return (
    <p className="m-0 px-3 pb-1 pt-3 text-xs font-semibold" style={{ color: "var(--text-sec)" }}>
      {group.owner}
      {group.address ? <span className={NO_CAPTURE}> · {group.address}</span> : null}
    </p>
  );
}

function ItemNotes({ notes }: { notes: string | null }) {
  return notes ? (
    <p className="m-0 mt-0.5 line-clamp-2 text-xs" style={{ color: "var(--text-ter)" }}>
      {notes}
    </p>
  ) : null;
}

function TableItem({ item }: { item: SharedGearItem }) {
  return (
    <li
      className="grid items-start gap-3 border-t px-3 py-2 text-sm"
      style={{ gridTemplateColumns: SHARED_GEAR_GRID, borderColor: "var(--border-sub)" }}
    >
      <div className="min-w-0">
        <p className="m-0 font-medium">{item.name}</p>
        <ItemNotes notes={item.notes} />
      </div>
      <span className="tabular-nums">×{item.quantity}</span>
      <PriorityBadge urgency={item.urgency} />
      <span className="truncate">{item.ownership || EM_DASH}</span>
      <span className="text-xs tabular-nums">
        {item.pickup_date ? (
          <>
            {item.pickup_date}
            {item.dropoff_date ? (
              <span className="block" style={{ color: "var(--text-ter)" }}>
                ↩ {item.dropoff_date}
              </span>
            ) : null}
          </>
        ) : (
          EM_DASH
        )}
      </span>
    </li>
  );
}

function ItemCard({ item }: { item: SharedGearItem }) {
  return (
    <li className="rounded-lg border p-3" style={{ borderColor: "var(--border-sub)" }}>
      <div className="flex items-start justify-between gap-2">
        <p className="m-0 text-sm font-medium">{item.name}</p>
        <span className="rounded-full border px-2 text-xs tabular-nums" style={{ borderColor: "var(--border)" }}>
          ×{item.quantity}
        </span>
      </div>
      <ItemNotes notes={item.notes} />
      <div className="mt-2 flex flex-wrap items-center gap-2 text-xs">
        <PriorityBadge urgency={item.urgency} />
        {item.pickup_date ? (
          <span>
            Pickup: {item.pickup_date}
            {item.dropoff_date ? ` · Return: ${item.dropoff_date}` : ""}
          </span>
        ) : null}
      </div>
    </li>
  );
}

function DepartmentTitle({ department, accent }: { department: SharedDepartment; accent: string | undefined }) {
  return (
    <span className="text-sm font-semibold uppercase tracking-wider" style={{ color: accent || "var(--text-pri)" }}>
      {department.label}
    </span>
  );
}

export function SharedGearTableSection({ department, accent }: { department: SharedDepartment; accent: string | undefined }) {
  return (
    <section aria-label={department.label} className="border-t first:border-t-0" style={{ borderColor: "var(--border)" }}>
      <div className="flex items-center justify-between px-3 py-2">
        <DepartmentTitle department={department} accent={accent} />
        <span className="text-xs" style={{ color: "var(--text-ter)" }}>
          {department.count}
        </span>
      </div>
      {department.owners.map((group) => (
        <div key={group.key}>
          <OwnerHeading group={group} />
          <ul className="m-0 list-none p-0">
            {group.items.map((item) => (
              <TableItem key={item.id} item={item} />
            ))}
          </ul>
        </div>
      ))}
    </section>
  );
}

export function SharedGearCardSection({ department, accent }: { department: SharedDepartment; accent: string | undefined }) {
  return (
    <ShareSection
      header={<DepartmentTitle department={department} accent={accent} />}
      meta={<span className="text-xs">{department.count}</span>}
    >
      {department.owners.map((group) => (
        <div key={group.key}>
          <OwnerHeading group={group} />
          <ul className="m-0 flex list-none flex-col gap-2 p-0">
            {group.items.map((item) => (
              <ItemCard key={item.id} item={item} />
            ))}
          </ul>
        </div>
      ))}
    </ShareSection>
  );
}
