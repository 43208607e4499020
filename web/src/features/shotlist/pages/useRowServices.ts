// The services every shot row uses, bound to this page's hooks and its confirmation prompts.
import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { storyboardSketchKey } from "@/features/canvases/data/shotStoryboardSketch";
import type { CastMember } from "@/features/people/data/useProjectCast";
import { useProjectCast } from "@/features/people/data/useProjectCast";
import { useShotCastLinks } from "@/features/people/data/useShotCastLinks";
import type { RowServices } from "../components/table/rowServices";
import type { Shot } from "../data/shotlistRows";
import { useCustomFieldValues, type useCustomFields } from "../data/useCustomFields";
import { useSavedShotFieldOptions } from "../data/useSavedShotFieldOptions";
import type { useShotlistShots } from "../data/useShotlistShots";
import { useShotScriptLinks } from "../data/useShotScriptLinks";
import { removeReplacedStoryboard, uploadShotStoryboard } from "../data/storyboardImages";
import type { StoredLinkRange } from "../model/scriptLinkRange";
import type { FreeValueField } from "../model/shotOptionLists";
import { useProjectFieldValues } from "./useProjectFieldValues";

export function useRowServices({
  projectId,
  canEdit,
  shots,
  fields,
  askDeleteShot,
  askRemoveCast,
  manageValues,
  revealInScript,
  openStoryboard,
  drawStoryboard,
}: {
  projectId: string;
  canEdit: boolean;
  shots: ReturnType<typeof useShotlistShots>;
  fields: ReturnType<typeof useCustomFields>["fields"];
  askDeleteShot: (shot: Shot) => void;
  askRemoveCast: (member: CastMember) => void;
  manageValues: (field: FreeValueField) => void;
  revealInScript: (link: StoredLinkRange) => void;
  openStoryboard: (shotId: string) => void;
  drawStoryboard: (shot: Shot) => void;
}): RowServices {
  const client = useQueryClient();
  const { cast, addCast } = useProjectCast(projectId);
  const castLinks = useShotCastLinks(projectId);
  const { valuesMap, setValue } = useCustomFieldValues(projectId);
  const saved = useSavedShotFieldOptions();
  const scriptLinks = useShotScriptLinks(projectId);
  const { updateShot, deleteShot } = shots;
  const values = useProjectFieldValues(shots.shots);

  return useMemo<RowServices>(() => {
    return {
      projectId,
      canEdit,
      updateShot: (id, updates) => updateShot.mutate({ id, updates }),
      askDeleteShot,
      cast,
      castIdsOf: (shotId) => castLinks.getLinksForShot(shotId).map((link) => link.cast_id),
      linkCast: (shotId, castId) => castLinks.linkCast.mutate({ shotId, castId }),
      unlinkCast: (shotId, castId) => castLinks.unlinkCast.mutate({ shotId, castId }),
      createAndLinkCast: (shotId, characterName) =>
        void addCast({ character_name: characterName })
          .then((member) => castLinks.linkCast.mutateAsync({ shotId, castId: member.id }))
          .catch((error: unknown) => void toast.error(error instanceof Error ? error.message : "Failed to add cast member")),
      askRemoveCast,
      fields,
      valuesMap,
      setCustomValue: (shotId, fieldId, value) => setValue.mutate({ shotId, fieldId, ...value }),
      projectValues: values,
      savedValues: saved.saved,
      addSavedValue: (field, value) => void saved.addValue(field, value),
      removeSavedValue: (field, value) => void saved.removeValue(field, value).catch(() => undefined),
      scriptLinksOf: scriptLinks.getLinksForShot,
      manageValues,
      uploadStoryboard: async (shot, file, options) => {
        try {
          const path = await uploadShotStoryboard(shot, file);
          // A chosen picture replaces the drawing too: the sketch editor starts from the picture.
          await updateShot.mutateAsync({ id: shot.id, updates: { storyboard_url: path, storyboard_snapshot: null } });
          client.removeQueries({ queryKey: storyboardSketchKey(shot.id) });
          await removeReplacedStoryboard(shot.project_id, shot.storyboard_url, path);
          if (!options?.quiet) toast.success("Image uploaded");
        } catch (error) {
          if (!options?.quiet) toast.error("Failed to upload image");
          throw error;
        }
      },
      removeStoryboard: (shot) => updateShot.mutate({ id: shot.id, updates: { storyboard_url: null } }),
      deleteShotNow: (shot) => deleteShot.mutate(shot.id),
      revealInScript,
      openStoryboard,
      drawStoryboard,
    };
    // The mutation objects change identity on every state change; their mutate functions do not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [
    projectId,
    canEdit,
    values,
    cast,
    castLinks.links,
    fields,
    valuesMap,
    saved.saved,
    scriptLinks.links,
    askDeleteShot,
    askRemoveCast,
    revealInScript,
    openStoryboard,
    drawStoryboard,
  ]);
}
