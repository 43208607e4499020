// Owners and addresses saved on the signed-in user's account, newest use first. The backend
// returns only the user's own rows, so the reads name no user.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { SavedAddress, SavedOwner } from "../model/recallRows";
import { recallReason } from "./recallReason";

interface SavedKind {
  table: "user_gear_owners" | "user_gear_addresses";
  column: "name" | "address";
  queryName: string;
  noun: string;
}

const OWNERS: SavedKind = { table: "user_gear_owners", column: "name", queryName: "user-gear-owners", noun: "owner" };
const ADDRESSES: SavedKind = { table: "user_gear_addresses", column: "address", queryName: "user-gear-addresses", noun: "address" };

/**
 * Saves a value, or refreshes its use time when the user already saved it in any letter case
 * (the backend answers a duplicate with 23505).
 */
export async function rememberSavedValue(kind: SavedKind, userId: string, text: string): Promise<void> {
  const value = text.trim();
  if (!value) return;
  const now = new Date().toISOString();
  const inserted = await supabase.from(kind.table).insert({ user_id: userId, [kind.column]: value, last_used_at: now, updated_at: now });
  if (!inserted.error) return;
  if (inserted.error.code !== "23505") throw inserted.error;
  const { data, error } = await supabase.from(kind.table).select(`id, ${kind.column}`);
  if (error) throw error;
  const rows = (data ?? []) as unknown as Record<string, string>[];
  const existing = rows.find((row) => (row[kind.column] ?? "").toLowerCase() === value.toLowerCase());
  if (!existing) throw inserted.error;
  const updated = await supabase
    .from(kind.table)
    .update({ last_used_at: now, updated_at: now })
    .eq("id", existing.id ?? "");
  if (updated.error) throw updated.error;
}

const NO_ROWS: never[] = [];

function useSavedValues<Row>(kind: SavedKind) {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = [kind.queryName, userId ?? ""] as const;
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(userId),
    queryFn: async (): Promise<Row[]> => {
      const { data, error } = await supabase.from(kind.table).select("*").order("last_used_at", { ascending: false });
      if (error) throw error;
      return (data ?? []) as Row[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const remember = useMutation({
    mutationFn: async (text: string) => {
      if (!userId) return;
      await rememberSavedValue(kind, userId, text);
    },
    onSuccess: refresh,
    onError: (error, text) => toast.error(`"${text.trim()}" was not saved to your account. ${recallReason(error)}`),
  });
  const touch = useMutation({
    mutationFn: async (id: string) => {
      const now = new Date().toISOString();
      const { error } = await supabase.from(kind.table).update({ last_used_at: now, updated_at: now }).eq("id", id);
      if (error) throw error;
    },
    onSuccess: refresh,
  });
  const forget = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from(kind.table).delete().eq("id", id);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: (error) => toast.error(`Could not remove that saved ${kind.noun}. ${recallReason(error)}`),
  });
  return {
    rows: query.data ?? (NO_ROWS as Row[]),
    isLoading: query.isLoading,
    remember: remember.mutate,
    touch: touch.mutate,
    forget: forget.mutate,
  };
}

export function useSavedGearOwners() {
  const { rows, isLoading, remember, touch, forget } = useSavedValues<SavedOwner>(OWNERS);
  return { owners: rows, isLoading, rememberOwner: remember, touchOwner: touch, forgetOwner: forget };
}

export function useSavedGearAddresses() {
  const { rows, isLoading, remember, touch, forget } = useSavedValues<SavedAddress>(ADDRESSES);
  return { addresses: rows, isLoading, rememberAddress: remember, touchAddress: touch, forgetAddress: forget };
}
