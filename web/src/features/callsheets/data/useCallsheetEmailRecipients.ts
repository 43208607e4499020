// Who a call sheet's links were mailed to, newest first, refreshed every 25 seconds; sending and
// removing recipients, and a notice for each recipient who confirms while the list is watched.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useRef } from "react";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";

import { countText } from "../model/callsheetList";
import { confirmationStep } from "../model/confirmationNotices";
import type { CallsheetEmailRecipient } from "../model/shareLinks";
import { callsheetRecipientsKey } from "./queryKeys";
import { reportError } from "./reportedErrors";
import { sendCallsheetEmail } from "./sendCallsheetEmail";

const REFRESH_MS = 25_000;
const showError = (error: Error) => reportError(error, "Failed to send");

function useConfirmationNotices(recipients: readonly CallsheetEmailRecipient[] | undefined) {
  const known = useRef<ReadonlySet<string> | null>(null);
  useEffect(() => {
    if (!recipients) return;
    const step = confirmationStep(known.current, recipients);
    for (const recipient of step.announce) {
      toast.success(`${recipient.recipient_email} confirmed their presence`, { position: "top-right", duration: 8000 });
    }
    known.current = step.known;
  }, [recipients]);
}

export function useCallsheetEmailRecipients(linkIds: readonly string[]) {
  const client = useQueryClient();
  const key = callsheetRecipientsKey(linkIds);
  const query = useQuery({
    queryKey: key,
    enabled: linkIds.length > 0,
    refetchInterval: REFRESH_MS,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("callsheet_email_recipients")
        .select("*")
        .in("share_link_id", [...linkIds])
        .order("sent_at", { ascending: false });
      if (error) throw error;
      return (data ?? []) as CallsheetEmailRecipient[];
    },
  });
  useConfirmationNotices(query.data);
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const sendEmails = useMutation({
    mutationFn: ({ shareLinkId, recipientEmails }: { shareLinkId: string; recipientEmails: readonly string[] }) =>
      sendCallsheetEmail(shareLinkId, recipientEmails),
    onSuccess: ({ sent }) => {
      refresh();
      toast.success(`Callsheet sent to ${countText(sent, "recipient")}`, { position: "bottom-right", duration: 3000 });
    },
    onError: showError,
  });

  const deleteRecipient = useMutation({
    mutationFn: async (recipientId: string) => {
      const { error } = await supabase.from("callsheet_email_recipients").delete().eq("id", recipientId);
      if (error) throw error;
    },
    onSuccess: () => {
      refresh();
      toast.success("Recipient removed", { duration: 2000 });
    },
    onError: showError,
  });

  const recipients = useMemo(() => query.data ?? [], [query.data]);
  return { recipients, isLoading: query.isLoading, sendEmails, deleteRecipient };
}
