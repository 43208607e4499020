// The user's contact groups in name order, each with the ids of its contacts, and their writes.
import { useMemo } from "react";
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { ContactGroup } from "../model/contactFilters";

export const contactGroupsKey = (userId: string | undefined) => ["contact-groups", userId ?? ""] as const;

interface GroupRow {
  id: string;
  user_id: string;
  name: string;
  created_at: string;
  contact_group_members: { contact_id: string }[] | null;
}

const reportError = (error: Error) => toast.error(error.message);

export function useContactGroups() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = contactGroupsKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(userId),
    queryFn: async (): Promise<ContactGroup[]> => {
      const { data, error } = await supabase
        .from("contact_groups")
        .select("id, user_id, name, created_at, contact_group_members(contact_id)")
        .eq("user_id", userId ?? "")
        .order("name");
      if (error) throw error;
      return ((data ?? []) as GroupRow[]).map(({ contact_group_members, ...group }) => ({
        ...group,
        memberIds: (contact_group_members ?? []).map((member) => member.contact_id),
      }));
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });
  const groups = useMemo(() => query.data ?? [], [query.data]);
  const groupIdsByContact = useMemo(() => {
    const byContact = new Map<string, Set<string>>();
    for (const group of groups) {
      for (const contactId of group.memberIds) {
        const ids = byContact.get(contactId) ?? new Set<string>();
        ids.add(group.id);
        byContact.set(contactId, ids);
      }
    }
    return byContact;
  }, [groups]);

  const createGroup = useMutation({
    mutationFn: async (name: string) => {
      if (!userId) throw new Error("You must be signed in to make groups");
      const { data, error } = await supabase
        .from("contact_groups")
        .insert({ user_id: userId, name })
        .select("id, user_id, name, created_at")
        .single();
      if (error) throw error;
      return data as Omit<ContactGroup, "memberIds">;
    },
    onSuccess: () => {
      refresh();
      toast.info("Group created");
    },
    onError: reportError,
  });
  const renameGroup = useMutation({
    mutationFn: async ({ id, name }: { id: string; name: string }) => {
      const { error } = await supabase.from("contact_groups").update({ name }).eq("id", id);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: reportError,
  });
  const deleteGroup = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("contact_groups").delete().eq("id", id);
      if (error) throw error;
    },
    onSuccess: () => {
      refresh();
      toast.info("Group deleted");
    },
    onError: reportError,
  });
  const addContactToGroup = useMutation({
    mutationFn: async ({ contactId, groupId }: { contactId: string; groupId: string }) => {
      const { error } = await supabase
        .from("contact_group_members")
        .upsert({ group_id: groupId, contact_id: contactId }, { onConflict: "group_id,contact_id" });
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: reportError,
  });
  const removeContactFromGroup = useMutation({
    mutationFn: async ({ contactId, groupId }: { contactId: string; groupId: string }) => {
      const { error } = await supabase.from("contact_group_members").delete().eq("group_id", groupId).eq("contact_id", contactId);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: reportError,
  });

  return {
    groups,
    isLoading: query.isLoading,
    groupIdsByContact,
    createGroup,
    renameGroup,
    deleteGroup,
    addContactToGroup,
    removeContactFromGroup,
  };
}
