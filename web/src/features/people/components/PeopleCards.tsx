// People as cards: avatar, name, character or role, status, contact lines, rate, days and chips.
import { plural } from "@/lib/util/plural";
import { cn } from "@/lib/util/cn";
import { textOf } from "@/lib/util/unknownText";
import { rateText, rowCharacterRole, rowKey, rowName, type PersonRow } from "../model/peopleRows";
import { AvailabilityChips } from "./AvailabilityChips";
import { KindPill, PersonPhoto, StatusPill, type PersonCellContext } from "./PersonCell";
import { PersonRowActions, type PersonActions } from "./PersonRowActions";
import { SocialIcons } from "./SocialIcons";

export function PeopleCards(props: {
  rows: readonly PersonRow[];
  context: PersonCellContext;
  actions: PersonActions | null;
  /** Opens the edit form; absent for people who may not edit. */
  onOpen?: (row: PersonRow) => void;
}) {
  return (
    <div className="grid grid-cols-1 gap-3 p-1 sm:grid-cols-2 lg:grid-cols-3 xl:grid-cols-4 2xl:grid-cols-5" data-testid="people-cards">
      {props.rows.map((row) => {
        const name = rowName(row);
        const rate = rateText(row);
        return (
          <article
            key={rowKey(row)}
            className={cn(
              "flex flex-col gap-2 rounded-lg border border-[var(--border-sub)] bg-[var(--bg-elevated)] p-3",
              row.is_archived && "opacity-50",
            )}
            data-person-id={row.id}
            data-person-kind={row._kind}
            {...{ [`data-${row._kind}-id`]: row.id }}
          >
            <header className="flex items-center justify-between">
              <KindPill kind={row._kind} />
              {props.actions ? <PersonRowActions row={row} actions={props.actions} disabled={!props.onOpen} /> : null}
            </header>
            <button
              type="button"
              className="self-start rounded-full disabled:cursor-default"
              disabled={!props.onOpen}
              aria-label={`Edit ${name || "Unnamed"}`}
              onClick={() => props.onOpen?.(row)}
            >
              <PersonPhoto row={row} name={name} size={64} />
            </button>
            <div className="flex items-center gap-2 font-medium">
              <span className="truncate">{name || "-"}</span>
              <SocialIcons links={row.social_links} className="flex gap-1" />
            </div>
            <div className="truncate text-sm text-[var(--text-sec)]">{rowCharacterRole(row) || "-"}</div>
            {row._kind === "crew" ? <StatusPill status={row.status} /> : null}
            {textOf(row.phone) ? <div className="truncate text-xs">{textOf(row.phone)}</div> : null}
            {textOf(row.email) ? <div className="truncate text-xs">{textOf(row.email)}</div> : null}
            {rate ? <div className="text-xs">{rate}</div> : null}
            <div className="flex flex-wrap items-center gap-1 text-xs">
              <span className="rounded bg-[var(--bg-hover)] px-1.5">{plural(row.shoot_day_count, "day")}</span>
              {row.is_archived ? <span className="rounded bg-[var(--bg-hover)] px-1.5">Archived</span> : null}
            </div>
            <AvailabilityChips
              days={props.context.days}
              statusOf={(day) => props.context.statusOf(row, day)}
              onCycle={props.context.onCycle ? (day) => props.context.onCycle?.(row, day) : undefined}
            />
          </article>
        );
      })}
    </div>
  );
}
