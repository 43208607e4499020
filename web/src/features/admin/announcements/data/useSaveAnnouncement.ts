// Saving an announcement as a draft or published. An active read-more button gets its short
// link at the first such save and reuses it afterwards; switching the button off only clears the
// announcement's link fields, the short link stays.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { allocateShortLink } from "../../shortLinks/data/allocateShortLink";
import { shortLinkKeys } from "../../shortLinks/data/shortLinkKeys";
import {
  activeReadMoreUrl,
  announcementValues,
  readMoreLinkLabel,
  type AdminAnnouncementRow,
  type AnnouncementDraft,
  type AnnouncementStatus,
} from "../model/announcementDraft";
import { ADMIN_ANNOUNCEMENTS_KEY } from "./useAdminAnnouncements";

export interface SaveAnnouncement {
  draft: AnnouncementDraft;
  status: AnnouncementStatus;
  edited: AdminAnnouncementRow | null;
  onShortLinkCreated?: (id: string) => void;
}

async function readMoreLinkId({ draft, edited, onShortLinkCreated }: SaveAnnouncement): Promise<string | null> {
  const url = activeReadMoreUrl(draft);
  const linkId = edited?.read_more_short_link_id ?? draft.readMoreShortLinkId;
  if (url === null) return linkId;
  const label = readMoreLinkLabel(draft.title);
  if (linkId) {
    const { error } = await supabase
      .from("short_links")
      .update({ target_url: url, label, updated_at: new Date().toISOString() })
      .eq("id", linkId);
    if (error) throw new Error(error.message);
    return linkId;
  }
  const created = await allocateShortLink(draft.readMoreSlug, url, label);
  onShortLinkCreated?.(created.id);
  return created.id;
}

async function saveAnnouncement(save: SaveAnnouncement): Promise<string> {
  const { data: auth } = await supabase.auth.getUser();
  const linkId = await readMoreLinkId(save);
  const values = announcementValues(save.draft, save.status, save.edited, linkId, new Date().toISOString());
  if (save.edited) {
    const { error } = await supabase.from("announcements").update(values).eq("id", save.edited.id);
    if (error) throw new Error(error.message);
    return save.edited.id;
  }
  const { data, error } = await supabase
    .from("announcements")
    .insert({ ...values, created_by: auth.user?.id ?? null })
    .select("id")
    .single();
  if (error) throw new Error(error.message);
  return (data as { id: string }).id;
}

export function useSaveAnnouncement() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: saveAnnouncement,
    onSuccess: (_id, { status }) => {
      toast.success(status === "published" ? "Announcement published" : "Draft saved");
      return Promise.all([
        queryClient.invalidateQueries({ queryKey: ADMIN_ANNOUNCEMENTS_KEY }),
        queryClient.invalidateQueries({ queryKey: shortLinkKeys.all }),
      ]);
    },
    onError: (error: Error) => toast.error(`Save failed: ${error.message}`),
  });
}
