// A project's cast members, adding one by character name (a member whose normalised name is
// already there is returned instead of a second one), editing and removing them, one or many.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { toast } from "@/lib/toast/toastStore";
import { castMemberLabel, normalizeCastName } from "../model/castLabel";

export { castMemberLabel } from "../model/castLabel";

export interface CastMember {
  id: string;
  character_name: string;
  actor_name: string | null;
  photo_url: string | null;
  email: string | null;
  is_archived: boolean;
  role_type?: string | null;
  contact_id?: string | null;
}

const COLUMNS = "*";
const UPDATE_KEYS = [
  "character_name",
  "actor_name",
  "email",
  "phone",
  "notes",
  "pay_rate",
  "pay_rate_unit",
  "pay_rate_currency",
  "payment_terms",
  "manual_days_override",
  "manual_hours_override",
  "deal_memo",
  "agent_name",
  "union_status",
  "role_type",
  "contact_id",
  "is_archived",
  "photo_url",
  "social_links",
] as const;
const INSERT_KEYS = ["project_id", ...UPDATE_KEYS] as const;
// What a change of the cast makes stale beside the list itself.
const CAST_DEPENDENTS = ["project-cast", "cast-overview", "project-graph-summary", "cast-availability", "shoot-days"];
const removedText = (count: number) => `${count} cast member${count === 1 ? "" : "s"} removed`;
export const projectCastKey = (projectId: string) => ["project-cast", projectId] as const;

async function readCast(projectId: string): Promise<CastMember[]> {
  const { data, error } = await supabase.from("project_cast").select(COLUMNS).eq("project_id", projectId).order("character_name");
  if (error) throw new Error(error.message);
  return (data ?? []) as CastMember[];
}

export type NewCastMember = { character_name: string } & Record<string, unknown>;

async function insertCast(projectId: string, fields: NewCastMember): Promise<CastMember> {
  const name = fields.character_name.trim();
  const row = pickAllowedFields(
    { ...fields, character_name: name, project_id: projectId },
    { label: "project_cast.insert", allowedKeys: INSERT_KEYS },
  );
  const upserted = await supabase
    .from("project_cast")
    .upsert(row, { onConflict: "project_id,character_name_norm", ignoreDuplicates: true })
    .select(COLUMNS);
  if (upserted.error) throw new Error(upserted.error.message);
  const [created] = (upserted.data ?? []) as CastMember[];
  if (created) return created;
  const existing = (await readCast(projectId)).find((member) => normalizeCastName(member.character_name) === normalizeCastName(name));
  if (!existing) throw new Error("Failed to add cast member");
  return existing;
}

export function useProjectCast(projectId: string, enabled = true) {
  const client = useQueryClient();
  const key = projectCastKey(projectId);
  const cast = useQuery({ queryKey: key, enabled: enabled && projectId !== "", queryFn: () => readCast(projectId) });
  const add = useMutation({
    mutationFn: (fields: NewCastMember) => insertCast(projectId, fields),
    onSuccess: (member) => {
      toast({ title: "Cast member added" });
      logProjectActivity({
        projectId,
        surface: "people",
        action: "cast_added",
        targetType: "cast_member",
        targetId: member.id,
        targetLabel: castMemberLabel(member),
      });
    },
    onSettled: () => refresh(),
  });
  const refresh = (extra: string[] = []) =>
    Promise.all([...CAST_DEPENDENTS, ...extra].map((name) => client.invalidateQueries({ queryKey: [name, projectId] })));
  const remove = useMutation({
    mutationFn: async (id: string) => {
      const member = (cast.data ?? []).find((row) => row.id === id);
      const { error } = await supabase.from("project_cast").delete().eq("id", id);
      if (error) throw new Error(error.message);
      return member;
    },
    onSuccess: (member, id) => {
      toast({ title: "Cast member removed" });
      logProjectActivity({
        projectId,
        surface: "people",
        action: "cast_removed",
        targetType: "cast_member",
        targetId: id,
        targetLabel: member ? castMemberLabel(member) : null,
      });
    },
    onError: (error) => toast({ title: error.message, variant: "destructive" }),
    onSettled: () => refresh(),
  });
  const update = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: Record<string, unknown> }) => {
      const { error } = await supabase
        .from("project_cast")
        .update(pickAllowedFields(updates, { label: "project_cast.update", allowedKeys: UPDATE_KEYS }))
        .eq("id", id);
      if (error) throw error;
    },
    onSuccess: () => refresh(["finance", "finance-people-cast"]),
    onError: (error) => toast({ title: writeErrorCopy(error), variant: "destructive" }),
  });
  // Many at once: gone from the list at once, put back if the backend refuses.
  const bulkRemove = useMutation({
    mutationFn: async (ids: string[]) => {
      if (ids.length === 0) return [];
      const { error } = await supabase.from("project_cast").delete().in("id", ids);
      if (error) throw error;
      return ids;
    },
    onMutate: async (ids) => {
      await client.cancelQueries({ queryKey: key });
      const previous = client.getQueryData<CastMember[]>(key);
      client.setQueryData<CastMember[]>(key, (rows) => rows?.filter((row) => !ids.includes(row.id)));
      return previous;
    },
    onSuccess: (ids, _input, previous) => {
      if (ids.length === 0) return;
      const labels = (previous ?? []).filter((row) => ids.includes(row.id)).map(castMemberLabel);
      toast({ title: removedText(ids.length) });
      logProjectActivity({
        projectId,
        surface: "people",
        action: "cast_removed",
        targetType: "cast_member",
        targetId: ids.length === 1 ? ids[0] : null,
        targetLabel: ids.length === 1 ? (labels[0] ?? null) : `${ids.length} cast members`,
        metadata: { count: ids.length, names: labels.slice(0, 20) },
      });
    },
    onError: (error, _ids, previous) => {
      client.setQueryData(key, previous);
      toast({ title: writeErrorCopy(error), variant: "destructive" });
    },
    onSettled: () => refresh(),
  });
  return {
    cast: cast.data ?? [],
    isLoading: cast.isLoading,
    /** Rejects with the backend's message; the caller reports it. */
    addCast: (input: NewCastMember) => add.mutateAsync(input),
    // The mutation's own function, the same from one drawing to the next: the shot list's rows
    // hold it, and a new one each time drew every row again.
    deleteCast: remove.mutate,
    updateCast: (input: { id: string; updates: Record<string, unknown> }) => update.mutateAsync(input),
    bulkDeleteCast: (ids: string[]) => bulkRemove.mutateAsync(ids),
  };
}
