// Writes to a person of either kind through one interface: update, add, delete one or many.
import { toast } from "sonner";

import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { useProjectCast } from "../data/useProjectCast";
import { useProjectCrew } from "../data/useProjectCrew";
import type { PersonKind } from "../model/peopleRows";

export interface PersonWrites {
  /** Rejects when the backend refuses; the data hook has told the user why. */
  update(kind: PersonKind, id: string, updates: Record<string, unknown>): Promise<void>;
  /** The new member, or null when the add failed (and was reported). */
  add(kind: PersonKind, fields: Record<string, unknown>): Promise<{ id: string; contact_id?: string | null } | null>;
  remove(kind: PersonKind, id: string): void;
  bulkRemove(kind: PersonKind, ids: string[]): Promise<unknown>;
}

export function usePersonWrites(projectId: string): PersonWrites {
  const cast = useProjectCast(projectId);
  const crew = useProjectCrew(projectId);
  return {
    update: async (kind, id, updates) => {
      if (kind === "cast") await cast.updateCast({ id, updates });
      else await crew.updateCrew.mutateAsync({ id, updates });
    },
    add: async (kind, fields) => {
      if (kind === "crew") return crew.addCrew.mutateAsync(fields).catch(() => null);
      // The cast hook leaves reporting a failed add to its caller.
      return cast.addCast({ ...fields, character_name: String(fields.character_name ?? "") }).catch((error: unknown) => {
        toast.error(writeErrorCopy(error));
        return null;
      });
    },
    remove: (kind, id) => (kind === "cast" ? cast.deleteCast(id) : crew.deleteCrew.mutate(id)),
    bulkRemove: (kind, ids) => (kind === "cast" ? cast.bulkDeleteCast(ids) : crew.bulkDeleteCrew.mutateAsync(ids)),
  };
}
