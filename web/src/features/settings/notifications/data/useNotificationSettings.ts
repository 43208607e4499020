// The user's notification settings row, created empty on first read. A change shows at once and
// rolls back with a message when the backend refuses it. The digest frequency is changed only
// through the e-mail program's server function, before any other change is written.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { toast } from "@/lib/toast/toastStore";
import { messageOf } from "../../model/errorMessage";
import type { NotificationSettings, NotificationSettingsPatch } from "../model/notificationChoices";

export const notificationSettingsKey = (userId: string | undefined) => ["notification_settings", userId] as const;

async function selectRow(userId: string): Promise<NotificationSettings | null> {
  const { data, error } = await supabase.from("notification_settings").select("*").eq("user_id", userId).maybeSingle();
  if (error) throw new Error(error.message);
  return (data as NotificationSettings | null) ?? null;
}

async function readOrCreate(userId: string): Promise<NotificationSettings | null> {
  const found = await selectRow(userId);
  if (found) return found;
  const { error } = await supabase.from("notification_settings").insert({ user_id: userId });
  // 23505: another tab created the row first; read theirs.
  if (error && error.code !== "23505") throw new Error(error.message);
  return selectRow(userId);
}

export function useNotificationSettings() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const key = notificationSettingsKey(userId);
  const query = useQuery({ queryKey: key, enabled: userId !== undefined, queryFn: () => readOrCreate(userId as string) });

  const mutation = useMutation({
    mutationFn: async ({ email_digest_frequency: frequency, ...rest }: NotificationSettingsPatch) => {
      if (!userId) throw new Error("Not signed in");
      if (frequency !== undefined) {
        const { error } = await supabase.functions.invoke("welcome-automation", {
          body: { action: "set_email_digest_frequency", frequency },
        });
        if (error) throw new Error(await serverFunctionErrorText(error as { message?: string; context?: unknown }));
      }
      if (Object.keys(rest).length === 0) return;
      const { data, error } = await supabase.from("notification_settings").update(rest).eq("user_id", userId).select("user_id");
      if (error) throw new Error(error.message);
      if (!data || data.length === 0) throw new Error("Your notification settings were not found");
    },
    onMutate: async (patch) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<NotificationSettings | null>(key) ?? null;
      if (previous) queryClient.setQueryData<NotificationSettings>(key, { ...previous, ...patch });
      return { previous };
    },
    onError: (error, _patch, context) => {
      queryClient.setQueryData(key, context?.previous ?? null);
      toast({ title: "Failed to save notification preferences", description: messageOf(error, ""), variant: "destructive" });
    },
    onSuccess: () => toast({ title: "Notification preferences saved" }),
    onSettled: () => queryClient.invalidateQueries({ queryKey: key }),
  });

  return {
    settings: query.data ?? null,
    isLoading: query.isLoading,
    isUpdating: mutation.isPending,
    update: (patch: NotificationSettingsPatch) => mutation.mutate(patch),
  };
}
