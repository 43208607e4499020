// Who a call sheet's links were mailed to, newest first, refreshed every 25 seconds; sending and
// removing recipients, and a notice for each recipient who confirms while the list is watched.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useRef } from "react";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";

import { plural, type CallsheetEmailRecipient } from "../model/shareLinks";
import { callsheetRecipientsKey } from "./queryKeys";
import { reportError } from "./reportedErrors";
import { sendCallsheetEmail } from "./sendCallsheetEmail";

const REFRESH_MS = 25_000;
const showError = (error: Error) => reportError(error, "Failed to send");

/** The confirmations in `recipients` that `known` has not seen; null while nothing is known yet. */
export function newlyConfirmed(
  known: ReadonlySet<string> | null,
  recipients: readonly CallsheetEmailRecipient[],
): CallsheetEmailRecipient[] {
  if (known === null) return [];
  return recipients.filter((recipient) => recipient.confirmed_at && !known.has(recipient.id));
}

function useConfirmationNotices(recipients: readonly CallsheetEmailRecipient[] | undefined) {
  const known = useRef<Set<string> | null>(null);
  useEffect(() => {
    if (!recipients) return;
    // The first answer only tells what was confirmed before the list was opened.
    if (known.current === null && recipients.length === 0) return;
    for (const recipient of newlyConfirmed(known.current, recipients)) {
      toast.success(`${recipient.recipient_email} confirmed their presence`, { position: "top-right", duration: 8000 });
    }
    known.current = new Set(recipients.filter((recipient) => recipient.confirmed_at).map((recipient) => recipient.id));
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
      toast.success(`Callsheet sent to ${plural(sent, "recipient", "recipients")}`, { position: "bottom-right", duration: 3000 });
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
