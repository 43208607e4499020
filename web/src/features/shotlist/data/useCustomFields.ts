// A project's custom shot fields and each shot's values of them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { invalidateKeys } from "@/lib/realtime/invalidate";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import { customFieldKey, type CustomFieldOption, type CustomFieldType, type ShotCustomField } from "../model/customFields";
import { customValuesMap, readCustomFields, readCustomFieldValues } from "./shotlistReads";
import { customFieldsKey, customFieldValuesKey, failOn } from "./shotlistRows";

function useRoom(room: string, table: string, projectId: string | null, keys: readonly (readonly unknown[])[]) {
  const client = useQueryClient();
  const keyText = JSON.stringify(keys);
  useEffect(() => {
    if (!projectId) return;
    return subscribeRealtimeRoom(`${room}-${projectId}`, table, `project_id=eq.${projectId}`, () =>
      invalidateKeys(client, JSON.parse(keyText)),
    );
  }, [client, room, table, projectId, keyText]);
}

export interface NewCustomField {
  label: string;
  field_type: CustomFieldType;
  options?: CustomFieldOption[];
}

export function useCustomFields(projectId: string | null) {
  const client = useQueryClient();
  const key = customFieldsKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: () => readCustomFields(projectId as string),
  });
  useRoom("custom-fields", "shot_custom_fields", projectId, [key]);
  const fields = useMemo(() => query.data ?? [], [query.data]);

  const addField = useMutation({
    mutationFn: async (field: NewCustomField): Promise<ShotCustomField> => {
      const row = {
        project_id: projectId,
        key: customFieldKey(field.label, Date.now()),
        label: field.label,
        field_type: field.field_type,
        options: [...(field.options ?? [])],
        position: fields.length,
      };
      const { data, error } = await supabase.from("shot_custom_fields").insert(row).select("*").single();
      failOn(error);
      return data as ShotCustomField;
    },
    onSuccess: () => void client.invalidateQueries({ queryKey: key }),
  });
  const archiveField = useMutation({
    mutationFn: async (fieldId: string) => {
      const { error } = await supabase.from("shot_custom_fields").update({ is_archived: true }).eq("id", fieldId);
      failOn(error);
    },
    onSuccess: () => void client.invalidateQueries({ queryKey: key }),
  });
  return { fields, isLoading: query.isLoading, isError: query.isError, addField, archiveField };
}

export function useCustomFieldValues(projectId: string | null) {
  const client = useQueryClient();
  const key = customFieldValuesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: () => readCustomFieldValues(projectId as string),
  });
  useRoom("cfv", "shot_custom_field_values", projectId, [key]);
  const valuesMap = useMemo(() => customValuesMap(query.data ?? []), [query.data]);

  const setValue = useMutation({
    mutationFn: async (value: { shotId: string; fieldId: string; value_text?: string | null; value_option?: string | null }) => {
      const { error } = await supabase.from("shot_custom_field_values").upsert(
        {
          project_id: projectId,
          shot_id: value.shotId,
          field_id: value.fieldId,
          value_text: value.value_text ?? null,
          value_option: value.value_option ?? null,
        },
        { onConflict: "shot_id,field_id" },
      );
      failOn(error);
    },
    onSuccess: () => void client.invalidateQueries({ queryKey: key }),
  });
  return { valuesMap, setValue };
}
