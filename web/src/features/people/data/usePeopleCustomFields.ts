// A project's custom cast or crew fields: listing the live ones by position, adding, changing and
// archiving them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import type { CustomFieldOption, CustomFieldType } from "@/features/shotlist/model/customFields";
import { supabase } from "@/lib/backend/supabase";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import { peopleFieldKey, type PeopleCustomField } from "../model/customFields";

export type PeopleFieldScope = "cast" | "crew";
export const peopleCustomFieldsKey = (projectId: string, scope: PeopleFieldScope) => ["people-custom-fields", projectId, scope] as const;

export interface NewPeopleField {
  label: string;
  field_type: CustomFieldType;
  options?: CustomFieldOption[];
}

type FieldUpdates = Partial<Pick<PeopleCustomField, "label" | "position" | "is_archived" | "options">>;

export function usePeopleCustomFields(projectId: string | null, scope: PeopleFieldScope) {
  const client = useQueryClient();
  const key = peopleCustomFieldsKey(projectId ?? "", scope);
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("people_custom_fields")
        .select("*")
        .eq("project_id", projectId as string)
        .eq("scope", scope)
        .eq("is_archived", false)
        .order("position");
      if (error) throw error;
      return (data ?? []) as PeopleCustomField[];
    },
  });
  useEffect(() => {
    if (!projectId) return undefined;
    return subscribeRealtimeRoom(`people-custom-fields-${projectId}-${scope}`, "people_custom_fields", `project_id=eq.${projectId}`, () => {
      void client.invalidateQueries({ queryKey: peopleCustomFieldsKey(projectId, scope) });
    });
  }, [client, projectId, scope]);
  const fields = useMemo(() => query.data ?? [], [query.data]);
  const invalidate = () => client.invalidateQueries({ queryKey: key });

  const addField = useMutation({
    mutationFn: async (field: NewPeopleField): Promise<PeopleCustomField> => {
      const row = {
        project_id: projectId,
        scope,
        key: peopleFieldKey(field.label, Date.now()),
        label: field.label,
        field_type: field.field_type,
        options: [...(field.options ?? [])],
        position: fields.length,
      };
      const { data, error } = await supabase.from("people_custom_fields").insert(row).select("*").single();
      if (error) throw error;
      return data as PeopleCustomField;
    },
    onSuccess: invalidate,
  });
  const updateField = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: FieldUpdates }) => {
      const { label, position, is_archived, options } = updates;
      const changes = Object.fromEntries(
        Object.entries({ label, position, is_archived, options }).filter(([, value]) => value !== undefined),
      );
      const { error } = await supabase.from("people_custom_fields").update(changes).eq("id", id);
      if (error) throw error;
    },
    onSuccess: invalidate,
  });
  const archiveField = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("people_custom_fields").update({ is_archived: true }).eq("id", id);
      if (error) throw error;
    },
    onSuccess: invalidate,
  });
  return { fields, addField, updateField, archiveField };
}
