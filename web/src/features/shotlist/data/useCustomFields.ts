// A project's custom shot fields and each shot's values of them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { invalidateKeys } from "@/lib/realtime/invalidate";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import {
  customFieldKey,
  type CustomFieldOption,
  type CustomFieldType,
  type CustomFieldValue,
  type ShotCustomField,
} from "../model/customFields";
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
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shot_custom_fields")
        .select("*")
        .eq("project_id", projectId as string)
        .eq("is_archived", false)
        .order("position");
      failOn(error);
      return ((data ?? []) as ShotCustomField[]).map((field) => ({ ...field, options: field.options ?? [] }));
    },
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

export type CustomValuesMap = Record<string, Record<string, CustomFieldValue>>;

export function useCustomFieldValues(projectId: string | null) {
  const client = useQueryClient();
  const key = customFieldValuesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shot_custom_field_values")
        .select("shot_id, field_id, value_text, value_option")
        .eq("project_id", projectId as string);
      failOn(error);
      return (data ?? []) as ({ shot_id: string; field_id: string } & CustomFieldValue)[];
    },
  });
  useRoom("cfv", "shot_custom_field_values", projectId, [key]);
  const valuesMap = useMemo(() => {
    const map: CustomValuesMap = {};
    for (const row of query.data ?? [])
      (map[row.shot_id] ??= {})[row.field_id] = { value_text: row.value_text, value_option: row.value_option };
    return map;
  }, [query.data]);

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
