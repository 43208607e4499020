// A block of the day editor (a break, a move, a call): its times, icon, label and length.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

import type { EventRow } from "../model/dayAssignments";
import type { EventEntry } from "../model/dayTimeline";
import { eventScreenColor } from "../model/eventKinds";
import { formatScheduleDuration } from "../model/scheduleTiming";
import { TimeStack } from "./TimeStack";

export const eventDragId = (eventId: string) => `event:${eventId}`;

export function DayBlockRow(props: {
  dayId: string;
  entry: EventEntry<EventRow>;
  canEdit: boolean;
  onEdit(event: EventRow): void;
  onDelete(event: EventRow): void;
}) {
  const { event } = props.entry;
  const sortable = useSortable({
    id: eventDragId(event.id),
    data: { kind: "event", dayId: props.dayId, name: event.label },
    disabled: !props.canEdit,
  });
  const color = eventScreenColor(event.color);
  return (
    <div
      ref={sortable.setNodeRef}
      style={{
        transform: CSS.Translate.toString(sortable.transform),
        transition: sortable.transition,
        borderLeft: color ? `3px solid ${color}` : undefined,
      }}
      className={cn(
        "group flex items-center gap-2 rounded-md border border-dashed border-border bg-muted/40 px-2 py-2 text-muted-foreground",
        sortable.isDragging && "opacity-50",
      )}
      data-testid="day-block-row"
    >
      {props.canEdit && (
        <button
          type="button"
          aria-label={`Drag ${event.label}`}
          className="cursor-grab opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
          {...sortable.attributes}
          {...sortable.listeners}
        >
          <Icon name="grip-vertical" size="sm" />
        </button>
      )}
      <TimeStack start={props.entry.startTime} end={props.entry.endTime} />
      <span style={{ color }}>
        <Icon name={event.icon_id || "coffee"} size="sm" />
      </span>
      <span className="flex-1 truncate text-xs font-semibold uppercase tracking-wider">{event.label}</span>
      <span className="text-xs tabular-nums">{formatScheduleDuration(props.entry.durationMinutes)}</span>
      {props.canEdit && (
        <button
          type="button"
          aria-label="Edit block"
          className="rounded p-1 opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100"
          onClick={() => props.onEdit(event)}
        >
          <Icon name="pencil" size="sm" />
        </button>
      )}
      {props.canEdit && (
        <button
          type="button"
          aria-label="Delete block"
          className="rounded p-1 opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100"
          onClick={() => props.onDelete(event)}
        >
          <Icon name="trash-2" size="sm" />
        </button>
      )}
    </div>
  );
}
