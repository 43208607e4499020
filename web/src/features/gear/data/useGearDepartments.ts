// The department list of the signed-in user: the built-ins, then the departments they added.
import { useCallback, useMemo } from "react";
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import {
  buildDepartmentList,
  deptLabel as labelIn,
  deptOrder as orderIn,
  DEPARTMENT_NAME_REQUIRED,
  departmentSlug,
  type GearDepartment,
  type UserDepartmentRow,
} from "../model/departments";

export const userDepartmentsKey = (userId: string | undefined) => ["user-departments", userId ?? ""] as const;

const reportError = (error: Error) => toast.error(error.message);

export function useGearDepartments() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = userDepartmentsKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(userId),
    staleTime: 5 * 60_000,
    queryFn: async (): Promise<UserDepartmentRow[]> => {
      const { data, error } = await supabase.from("user_departments").select("*").order("created_at");
      if (error) throw error;
      return (data ?? []) as UserDepartmentRow[];
    },
  });
  const departments = useMemo(() => buildDepartmentList(query.data ?? []), [query.data]);

  const add = useMutation({
    mutationFn: async (name: string): Promise<GearDepartment> => {
      const label = name.trim();
      const value = departmentSlug(label);
      if (!label || !value) throw new Error(DEPARTMENT_NAME_REQUIRED);
      const existing = departments.find((department) => department.value === value);
      if (existing) return existing;
      if (!userId) throw new Error("You must be signed in to add departments");
      const { data, error } = await supabase.from("user_departments").insert({ user_id: userId, value, label }).select("*").single();
      if (error) throw error;
      const row = data as UserDepartmentRow;
      client.setQueryData<UserDepartmentRow[]>(key, (rows) => [...(rows ?? []), row]);
      return { value: row.value, label: row.label, isCustom: true, id: row.id };
    },
    onSettled: (_department, error) => {
      if (!error) void client.invalidateQueries({ queryKey: key });
    },
    onError: reportError,
  });

  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("user_departments").delete().eq("id", id);
      if (error) throw error;
      client.setQueryData<UserDepartmentRow[]>(key, (rows) => rows?.filter((row) => row.id !== id));
    },
    onSuccess: () => void client.invalidateQueries({ queryKey: key }),
    onError: reportError,
  });

  const deptLabel = useCallback((value: string | null | undefined) => labelIn(departments, value), [departments]);
  const deptOrder = useCallback((value: string | null | undefined) => orderIn(departments, value), [departments]);

  return {
    departments,
    isLoading: query.isLoading,
    addDepartment: add.mutateAsync,
    removeDepartment: remove.mutate,
    isAdding: add.isPending,
    deptLabel,
    deptOrder,
  };
}
