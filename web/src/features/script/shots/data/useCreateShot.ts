// Creating a shot from script text: the shot, its link into the script, and the lists to refresh.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { invalidateKeys } from "@/lib/realtime/invalidate";
import { toast } from "@/lib/toast/toastStore";
import { insertScriptLink, insertShot, type CreatedShot, type NewShot } from "./shotListRows";
import { messageOr } from "./useShotScenes";

const DETAIL_LENGTH = 60;

const detailOf = (description: string) => (description.length > DETAIL_LENGTH ? `${description.slice(0, DETAIL_LENGTH)}…` : description);

export function useCreateShot() {
  const client = useQueryClient();
  const create = useMutation({
    mutationFn: async (shot: NewShot): Promise<CreatedShot> => {
      const created = await insertShot(shot);
      await insertScriptLink(shot, created.id);
      return created;
    },
    onSuccess: (created, shot) => {
      toast({ title: `Shot ${created.shot_number || shot.tag.trim()} created`, description: detailOf(shot.description) });
      invalidateKeys(client, [
        ["shotlist-shots", shot.projectId, shot.versionId],
        ["shots"],
        ["all-script-links", shot.projectId],
        ["shot-script-links", shot.projectId],
      ]);
    },
    onError: (error) => toast({ title: messageOr(error, "Failed to create shot"), variant: "destructive" }),
  });
  return {
    /** Resolves to the new shot, or null when it could not be made (already reported). */
    createShot: (shot: NewShot): Promise<CreatedShot | null> => create.mutateAsync(shot).catch(() => null),
    isCreating: create.isPending,
  };
}
