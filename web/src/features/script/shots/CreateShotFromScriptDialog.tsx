// "Create Shot from Script": a shot of the chosen scene from the selected script text, linked to
// the script where the selection starts and, when a character speaks there, to that cast member.
import { useEffect, useRef, useState } from "react";

import { Chip } from "@/components/primitives/Chip/Chip";
import { Button } from "@/components/primitives/Button";
import { Input, Textarea } from "@/components/primitives/Input";
import { Modal } from "@/components/primitives/Modal";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select/Select";
import { toast } from "@/lib/toast/toastStore";
import { useProjectCast } from "@/features/people/data/useProjectCast";
import { useShotCastLinks } from "@/features/people/data/useShotCastLinks";
import { CastFollowUp, type CastFollowUpState } from "./components/CastFollowUp";
import { NoScenesPrompt } from "./components/NoScenesPrompt";
import { useCreateShot } from "./data/useCreateShot";
import { useSceneGeneration } from "./data/useSceneGeneration";
import { messageOr, useShotScenes } from "./data/useShotScenes";
import { matchCueToCast } from "./model/cueMatch";
import { suggestShotTag } from "./model/shotTag";

const DESCRIPTION_LENGTH = 300;

export interface CreateShotFromScriptDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  projectId: string;
  /** The project's active shot-list version; null while it loads. */
  versionId: string | null;
  selectedText: string;
  /** The element index where the selection starts (`selectionAnchor`), stored as the shot's script link. */
  elementIndex: number | null;
  detectedCharacter: string | null;
}

export function CreateShotFromScriptDialog(props: CreateShotFromScriptDialogProps) {
  const { open, onOpenChange, projectId, versionId, selectedText, elementIndex, detectedCharacter } = props;
  const [description, setDescription] = useState("");
  const [sceneId, setSceneId] = useState<string | null>(null);
  const [tag, setTag] = useState("");
  const [character, setCharacter] = useState<string | null>(null);
  const [followUp, setFollowUp] = useState<CastFollowUpState | null>(null);
  const [chosenCastId, setChosenCastId] = useState<string | null>(null);
  const [linking, setLinking] = useState(false);

  const scenes = useShotScenes(projectId, versionId, sceneId, open);
  const generation = useSceneGeneration(projectId, scenes.reloadScenes);
  const cast = useProjectCast(projectId, open);
  const { linkCast } = useShotCastLinks(projectId);
  const { createShot, isCreating } = useCreateShot();

  useEffect(() => {
    if (!open) return;
    setDescription(selectedText.slice(0, DESCRIPTION_LENGTH));
    setCharacter(detectedCharacter?.trim() || null);
    setTag("");
    setFollowUp(null);
  }, [open, selectedText, detectedCharacter]);

  const firstSceneId = scenes.scenes[0]?.id ?? null;
  useEffect(() => {
    if (open && !sceneId && firstSceneId) setSceneId(firstSceneId);
  }, [open, sceneId, firstSceneId]);

  const place = scenes.scenes.findIndex((scene) => scene.id === sceneId);
  const suggestion = suggestShotTag(place < 0 ? null : place + 1, scenes.shotNumbers);
  // A new suggestion replaces the field while it is empty or still holds the previous one.
  const offered = useRef<string | null>(null);
  useEffect(() => {
    const previous = offered.current;
    offered.current = suggestion;
    if (suggestion) setTag((current) => (current === "" || current === previous ? suggestion : current));
  }, [suggestion]);

  const close = () => {
    setDescription("");
    setSceneId(null);
    setTag("");
    setCharacter(null);
    setFollowUp(null);
    setChosenCastId(null);
    onOpenChange(false);
  };

  const submit = async () => {
    if (!versionId || !sceneId || !description.trim()) return;
    const created = await createShot({ projectId, versionId, sceneId, description, tag, scriptId: generation.scriptId, elementIndex });
    if (!created) return;
    if (!character) return close();
    const match = matchCueToCast(character, cast.cast);
    const shotLabel = created.shot_number || tag.trim();
    if (match.status === "matched") {
      linkCast.mutate(
        { shotId: created.id, castId: match.castId },
        { onError: (error) => toast({ title: messageOr(error, "Failed to link cast"), variant: "destructive" }) },
      );
      return close();
    }
    setFollowUp({ shotId: created.id, shotLabel, cue: character, candidates: match.status === "ambiguous" ? match.candidates : null });
  };

  const linkFollowUp = async () => {
    if (!followUp) return;
    setLinking(true);
    try {
      const castId = followUp.candidates ? chosenCastId : (await cast.addCast({ character_name: followUp.cue })).id;
      if (!castId) return;
      await linkCast.mutateAsync({ shotId: followUp.shotId, castId });
      close();
    } catch (error) {
      toast({
        title: messageOr(error, followUp.candidates ? "Failed to link cast" : "Failed to add and link cast"),
        variant: "destructive",
      });
    } finally {
      setLinking(false);
    }
  };

  const createLabel = isCreating ? "Creating…" : cast.isLoading ? "Loading cast…" : "Create Shot";
  return (
    <Modal open={open} onOpenChange={(next) => (next ? onOpenChange(true) : close())}>
      <Modal.Content
        size="md"
        title="Create Shot from Script"
        footer={
          followUp ? null : (
            <>
              <Button variant="secondary" onClick={close}>
                Cancel
              </Button>
              <Button
                disabled={!versionId || !sceneId || !description.trim() || cast.isLoading || isCreating}
                onClick={() => void submit()}
              >
                {createLabel}
              </Button>
            </>
          )
        }
      >
        {followUp ? (
          <CastFollowUp
            followUp={followUp}
            chosenCastId={chosenCastId}
            onChoose={setChosenCastId}
            linking={linking}
            onSkip={close}
            onLink={() => void linkFollowUp()}
          />
        ) : (
          <div className="flex flex-col gap-3">
            {!versionId ? <p className="text-sm text-[var(--text-muted)]">Loading shotlist version…</p> : null}
            <Textarea label="Description" rows={4} value={description} onChange={(event) => setDescription(event.target.value)} />
            {scenes.scenesLoaded && !scenes.scenes.length ? (
              <NoScenesPrompt
                creating={scenes.isCreatingScene}
                generating={generation.generating}
                canGenerate={generation.canGenerate}
                onGenerate={() => void generation.generate()}
                onCreate={async (name) => {
                  const scene = await scenes.createScene(name);
                  if (scene) setSceneId(scene.id);
                  return scene !== null;
                }}
              />
            ) : (
              <Select
                value={sceneId ?? ""}
                onValueChange={(value) => {
                  setSceneId(value);
                  setTag("");
                }}
              >
                <SelectTrigger aria-label="Scene">
                  <SelectValue placeholder="Scene" />
                </SelectTrigger>
                <SelectContent>
                  {scenes.scenes.map((scene) => (
                    <SelectItem key={scene.id} value={scene.id}>
                      {scene.name}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            )}
            <Input label="Shot tag" placeholder={suggestion ?? "e.g. 1A"} value={tag} onChange={(event) => setTag(event.target.value)} />
            {character ? (
              <div className="flex items-center gap-2 text-sm">
                <span className="text-[var(--text-muted)]">Character</span>
                <Chip size="sm" onClose={() => setCharacter(null)}>
                  {character}
                </Chip>
              </div>
            ) : null}
          </div>
        )}
      </Modal.Content>
    </Modal>
  );
}
