// What the people page does to one person or to a selection: edits in place, archive, delete
// (refused while the person is in use, asked before it happens), status and availability for many.
import { useCallback, useMemo, useState } from "react";
import { toast } from "sonner";

import type { ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { shootDayCrewCounts } from "../data/shootDayCrewCounts";
import { useShotCastLinks } from "../data/useShotCastLinks";
import type { AvailabilityStatus } from "../model/availability";
import { deleteRefusal, planBulkDelete, skippedText } from "../model/deleteGuards";
import type { CrewStatus } from "../model/memberForm";
import { rowName, type PersonKind, type PersonRow } from "../model/peopleRows";
import type { EditableField } from "../components/PersonCell";
import type { PersonWrites } from "./usePersonWrites";

const COLUMN_OF: Record<PersonKind, Record<EditableField, string>> = {
  cast: { name: "actor_name", character_role: "character_name", email: "email", phone: "phone", notes: "notes" },
  crew: { name: "name", character_role: "role", email: "email", phone: "phone", notes: "notes" },
};
// Columns that can never be empty: a blank edit of them is not saved.
const REQUIRED = new Set(["character_name", "name"]);
const pendingKey = (row: PersonRow, field: EditableField) => `${row._kind}|${row.id}|${field}`;
const kindNoun = (kind: PersonKind) => (kind === "cast" ? "cast member" : "crew member");

/** How many of the writes went through; each failure has been reported by its hook. */
async function settledCount(writes: Promise<unknown>[]): Promise<number> {
  return (await Promise.allSettled(writes)).filter((result) => result.status === "fulfilled").length;
}

export function usePeopleActions(options: {
  projectId: string;
  writes: PersonWrites;
  setAvailabilityForAllDays: (row: PersonRow, status: AvailabilityStatus) => Promise<void>;
  ask: (question: ConfirmQuestion) => void;
}) {
  const { projectId, writes, ask } = options;
  const { links } = useShotCastLinks(projectId);
  const shotCounts = useMemo(() => {
    const counts = new Map<string, number>();
    for (const link of links) counts.set(link.cast_id, (counts.get(link.cast_id) ?? 0) + 1);
    return counts;
  }, [links]);
  const [pending, setPending] = useState<ReadonlyMap<string, string>>(new Map());

  const pendingValue = useCallback(
    (row: PersonRow, field: EditableField) => {
      const value = pending.get(pendingKey(row, field));
      // Shown until the loaded row carries it.
      return value !== undefined && (row[COLUMN_OF[row._kind][field]] ?? "") !== value ? value : undefined;
    },
    [pending],
  );
  const dropPending = (key: string) =>
    setPending((current) => {
      const next = new Map(current);
      next.delete(key);
      return next;
    });

  const saveField = (row: PersonRow, field: EditableField, text: string) => {
    const column = COLUMN_OF[row._kind][field];
    const value = text.trim();
    if (value === "" && REQUIRED.has(column)) return;
    const key = pendingKey(row, field);
    setPending((current) => new Map(current).set(key, value));
    const stored = value === "" ? (column === "role" ? "" : null) : value;
    writes.update(row._kind, row.id, { [column]: stored }).catch(() => dropPending(key));
  };

  const toggleArchive = (row: PersonRow) => {
    const archiving = !row.is_archived;
    writes
      .update(row._kind, row.id, { is_archived: archiving })
      .then(() => toast.info(`${kindNoun(row._kind)} ${archiving ? "archived" : "restored"}`))
      .catch(() => undefined);
  };

  const usesOf = async (rows: readonly PersonRow[]) => {
    const crewIds = rows.filter((row) => row._kind === "crew").map((row) => row.id);
    const crewDays = await shootDayCrewCounts(projectId, crewIds);
    return (kind: PersonKind, id: string) => (kind === "cast" ? (shotCounts.get(id) ?? 0) : (crewDays.get(id) ?? 0));
  };

  const remove = async (row: PersonRow) => {
    try {
      const uses = await usesOf([row]);
      const refusal = deleteRefusal(row._kind, uses(row._kind, row.id));
      if (refusal) {
        toast.error(refusal);
        return;
      }
    } catch (error) {
      toast.error(writeErrorCopy(error));
      return;
    }
    const name = rowName(row) || (row._kind === "cast" ? String(row.character_name ?? "") : "") || kindNoun(row._kind);
    ask({
      title: `Delete ${name}?`,
      text: `This removes the ${kindNoun(row._kind)} from the project. This cannot be undone.`,
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => writes.remove(row._kind, row.id),
    });
  };

  const bulk = {
    setStatus: async (rows: readonly PersonRow[], status: CrewStatus) => {
      const crew = rows.filter((row) => row._kind === "crew");
      const done = await settledCount(crew.map((row) => writes.update("crew", row.id, { status })));
      if (done > 0) toast.info(`Status set to ${status} for ${done} member(s)`);
    },
    setAvailability: async (rows: readonly PersonRow[], status: AvailabilityStatus) => {
      const done = await settledCount(rows.map((row) => options.setAvailabilityForAllDays(row, status)));
      if (done > 0) toast.info(`Availability set to ${status} for ${done} member(s)`);
    },
    archive: async (rows: readonly PersonRow[]) => {
      const done = await settledCount(rows.map((row) => writes.update(row._kind, row.id, { is_archived: true })));
      if (done > 0) toast.info(`${done} member(s) archived`);
    },
    remove: async (rows: readonly PersonRow[]) => {
      const plan = await usesOf(rows).then(
        (uses) => planBulkDelete(rows, uses),
        (error: unknown) => {
          toast.error(writeErrorCopy(error));
          return null;
        },
      );
      if (!plan) return;
      const skipped = skippedText(plan);
      if (skipped) toast.error(skipped);
      const count = plan.cast.length + plan.crew.length;
      if (count === 0) return;
      ask({
        title: `Delete ${count} member(s)?`,
        text: "This removes them from the project. This cannot be undone.",
        cancelLabel: "Cancel",
        confirmLabel: "Delete",
        onConfirm: () => {
          if (plan.cast.length > 0) void writes.bulkRemove("cast", plan.cast).catch(() => undefined);
          if (plan.crew.length > 0) void writes.bulkRemove("crew", plan.crew).catch(() => undefined);
        },
      });
    },
  };

  return { pendingValue, saveField, toggleArchive, remove: (row: PersonRow) => void remove(row), bulk };
}
