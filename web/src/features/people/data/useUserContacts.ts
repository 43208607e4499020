// The signed-in user's saved contacts in name order, with their writes and the JSON export.
import { useCallback, useMemo } from "react";
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useAuth } from "@/lib/auth/AuthProvider";
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { supabase } from "@/lib/backend/supabase";
import { saveFile } from "@/lib/desktop/saveFile";
import {
  CONTACT_INSERT_KEYS,
  CONTACT_UPDATE_KEYS,
  CONTACTS_FILE_NAME,
  contactsFileText,
  type Contact,
  type ContactFields,
} from "../model/contact";
import { contactGroupsKey } from "./useContactGroups";

export const userContactsKey = (userId: string | undefined) => ["user-contacts", userId ?? ""] as const;

const reportError = (error: Error) => toast.error(error.message);

export function useUserContacts() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = userContactsKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(userId),
    queryFn: async () => {
      const { data, error } = await supabase
        .from("user_contacts")
        .select("*")
        .eq("user_id", userId ?? "")
        .order("full_name");
      if (error) throw error;
      return (data ?? []) as Contact[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const addContact = useMutation({
    mutationFn: async (fields: Partial<ContactFields>): Promise<Contact> => {
      if (!userId) throw new Error("You must be signed in to save contacts");
      const row = pickAllowedFields({ ...fields, user_id: userId }, { label: "user_contacts.insert", allowedKeys: CONTACT_INSERT_KEYS });
      const { data, error } = await supabase.from("user_contacts").insert(row).select("*").single();
      if (error) throw error;
      return data as Contact;
    },
    onSuccess: () => {
      refresh();
      toast.info("Contact added");
    },
    onError: reportError,
  });
  const updateContact = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: Partial<ContactFields> }) => {
      const row = pickAllowedFields(updates, { label: "user_contacts.update", allowedKeys: CONTACT_UPDATE_KEYS });
      const { error } = await supabase.from("user_contacts").update(row).eq("id", id);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: reportError,
  });
  const deleteContact = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("user_contacts").delete().eq("id", id);
      if (error) throw error;
    },
    onSuccess: () => {
      refresh();
      void client.invalidateQueries({ queryKey: contactGroupsKey(userId) });
      toast.info("Contact deleted");
    },
    onError: reportError,
  });

  const contacts = useMemo(() => query.data ?? [], [query.data]);
  // Saving reports only what reached the user: a closed save dialog is no export.
  const exportContacts = useCallback(async () => {
    const blob = new Blob([contactsFileText(contacts)], { type: "application/json" });
    try {
      if ((await saveFile(blob, CONTACTS_FILE_NAME, "application/json")) === "saved") toast.info("Contacts exported");
    } catch {
      // saveFile has already said why with its own toast.
    }
  }, [contacts]);

  return { contacts, isLoading: query.isLoading, addContact, updateContact, deleteContact, exportContacts };
}
