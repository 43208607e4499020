// One cell of a person's row, by column key; the table, the cards and the list all draw with it.
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { cn } from "@/lib/util/cn";
import { textOf } from "@/lib/util/unknownText";
import type { AvailabilityStatus } from "../model/availability";
import type { ConfirmationRow } from "../model/confirmations";
import { usePersonPhotoUrl } from "../data/personPhoto";
import { personAvatarInitials } from "../model/personPhoto";
import { rateText, rowCharacterRole, rowName, type PersonRow } from "../model/peopleRows";
import { AvailabilityChips, type ChipDay } from "./AvailabilityChips";
import { ConfirmationBadge } from "./ConfirmationBadge";
import { EditableText } from "./EditableText";
import { SocialIcons } from "./SocialIcons";

export type EditableField = "name" | "character_role" | "email" | "phone" | "notes";

export interface PersonCellContext {
  days: readonly ChipDay[];
  statusOf: (row: PersonRow, shootDayId: string) => AvailabilityStatus | null;
  /** Set for editors who are online. */
  onCycle?: (row: PersonRow, shootDayId: string) => void;
  onSave?: (row: PersonRow, field: EditableField, text: string) => void;
  /** A value saved a moment ago that the loaded rows do not carry yet. */
  pendingValue: (row: PersonRow, field: EditableField) => string | undefined;
  confirmationOf: (row: PersonRow) => ConfirmationRow | undefined;
}

const STATUS_LOOK: Record<string, string> = {
  confirmed: "bg-[color-mix(in_srgb,var(--success)_18%,transparent)] text-[var(--success)]",
  pending: "bg-[color-mix(in_srgb,var(--warning)_18%,transparent)] text-[var(--warning)]",
  declined: "bg-[color-mix(in_srgb,var(--danger)_18%,transparent)] text-[var(--danger)]",
};

/** The person's stored photo, else their initials on the colour of their id. */
export function PersonPhoto({ row, name, size }: { row: PersonRow; name: string; size: number }) {
  const url = usePersonPhotoUrl(textOf(row.photo_url) || null, size);
  return <Avatar id={row.id} name={name || null} avatarUrl={url} size={size} initials={personAvatarInitials(name)} />;
}

const Dash = () => <span className="text-[var(--text-ter)]">-</span>;

export function KindPill({ kind }: { kind: PersonRow["_kind"] }) {
  return (
    <span
      className={cn(
        "inline-flex rounded-full px-2 py-0.5 text-[11px] font-medium",
        kind === "cast" ? "bg-[var(--accent)] text-white" : "bg-[var(--warning)] text-white",
      )}
    >
      {kind === "cast" ? "Cast" : "Crew"}
    </span>
  );
}

export function StatusPill({ status }: { status: unknown }) {
  const value = textOf(status);
  if (value === "") return <Dash />;
  return (
    <span className={cn("inline-flex rounded-full px-2 py-0.5 text-[11px] capitalize", STATUS_LOOK[value] ?? "text-[var(--text-ter)]")}>
      {value}
    </span>
  );
}

function fieldValue(row: PersonRow, field: EditableField, context: PersonCellContext): string {
  const pending = context.pendingValue(row, field);
  if (pending !== undefined) return pending;
  if (field === "name") return rowName(row);
  if (field === "character_role") return rowCharacterRole(row);
  return textOf(row[field]);
}

export function PersonCell({ column, row, context }: { column: string; row: PersonRow; context: PersonCellContext }) {
  const edit = (field: EditableField, label: string) => (
    <EditableText
      value={fieldValue(row, field, context)}
      label={label}
      onSave={context.onSave ? (value) => context.onSave?.(row, field, value) : undefined}
    />
  );
  const displayName = fieldValue(row, "name", context);
  switch (column) {
    case "type":
      return <KindPill kind={row._kind} />;
    case "name":
      return (
        <span className="group/name flex min-w-0 items-center gap-2">
          <PersonPhoto row={row} name={displayName} size={24} />
          <span className="min-w-0 flex-1">{edit("name", `Edit name of ${displayName || "person"}`)}</span>
          <SocialIcons links={row.social_links} className="hidden gap-1 group-hover/name:flex" />
          {row.is_archived ? (
            <span className="rounded bg-[var(--bg-hover)] px-1.5 text-[11px] text-[var(--text-sec)]">Archived</span>
          ) : null}
        </span>
      );
    case "character_role":
      return edit("character_role", `Edit ${row._kind === "cast" ? "character" : "role"} of ${displayName || "person"}`);
    case "status":
      return row._kind === "crew" ? <StatusPill status={row.status} /> : <Dash />;
    case "shoot_days":
      return <span>{row.shoot_day_count}</span>;
    case "availability":
      return (
        <AvailabilityChips
          days={context.days}
          statusOf={(day) => context.statusOf(row, day)}
          onCycle={context.onCycle ? (day) => context.onCycle?.(row, day) : undefined}
        />
      );
    case "email":
      return edit("email", `Edit email of ${displayName || "person"}`);
    case "phone":
      return edit("phone", `Edit phone of ${displayName || "person"}`);
    case "notes":
      return edit("notes", `Edit notes of ${displayName || "person"}`);
    case "rate": {
      const rate = rateText(row);
      return rate ? <span>{rate}</span> : <Dash />;
    }
    case "callsheet_confirmations":
      return <ConfirmationBadge row={context.confirmationOf(row)} />;
    default:
      return <Dash />;
  }
}
