// One shot card: the create form of an empty card, a draft shot, or a linked shot of the shot
// list, which the card reads and writes directly, with its status cycle and edit form.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useEditor } from "tldraw";

import { nextShotStatus } from "@/features/shotlist/model/shotStatus";

import {
  canvasShotsKey,
  deleteShot,
  updateShot,
  useCanvasShotsLive,
  useCardScenes,
  useCardShot,
  useShotSuggestions,
  type CardShot,
} from "../../data/shotCardRows";
import { stopCanvasEvents } from "../cardEvents";
import { useCanvasContext } from "../CanvasContext";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { ShotCardCreateForm, type DraftShot } from "./ShotCardCreateForm";
import { editValuesOf, ShotCardEditForm, type EditValues } from "./ShotCardEditForm";
import { attachStoryboardPicture } from "./shotCardActions";
import { cardFrame } from "./shotCardStyles";
import { ShotCardView } from "./ShotCardView";
import { draftRecord, shotScene } from "./shotScene";

export interface ShotCardWidgetProps {
  shapeId: string;
  shotId: string | null;
  projectId: string;
  draftShot: DraftShot | null;
  shapeStoryboardUrl: string | null;
  isEditing: boolean;
  isReadonly: boolean;
  isDropTarget: boolean;
  cycleRequest: number;
  /** Bumped to open the card's storyboard file chooser. */
  chooseImageRequest: number;
  onExitEdit: () => void;
  onShotCreated: (id: string) => void;
  onDraftCreated: (draft: DraftShot) => void;
  onDraftChanged: (fields: Partial<DraftShot>) => void;
  onCreationCancelled: () => void;
  onDrawStoryboard: (shotNumber: string) => void;
}

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);
const orNull = (value: string) => (value.trim() === "" ? null : value);

export function ShotCardWidget(props: ShotCardWidgetProps) {
  const { shotId, projectId, draftShot, isEditing, isReadonly } = props;
  const client = useQueryClient();
  const editor = useEditor();
  useCanvasShotsLive(shotId ? projectId : "");
  const query = useCardShot(projectId, shotId);
  const scenes = useCardScenes(shotId ? projectId : "");
  const suggestions = useShotSuggestions(projectId);
  const [statusBusy, setStatusBusy] = useState(false);
  const [busy, setBusy] = useState<"saving" | "deleting" | null>(null);
  const [linking, setLinking] = useState(false);
  const [uploading, setUploading] = useState(false);
  const { documentId } = useCanvasContext();
  const key = [...canvasShotsKey(projectId), "shot", shotId];
  const record = shotId ? (query.data ?? null) : draftShot ? draftRecord(draftShot) : null;

  const cycle = async () => {
    if (!record || statusBusy || isReadonly) return;
    const next = nextShotStatus(record.status);
    if (!shotId) return props.onDraftChanged({ status: next });
    const previous = record.status;
    const show = (status: string | null) => client.setQueryData<CardShot | null>(key, (old) => (old ? { ...old, status } : old));
    setStatusBusy(true);
    // A read still in flight would bring back the old status over the optimistic one.
    await client.cancelQueries({ queryKey: key });
    show(next);
    try {
      await updateShot(shotId, { status: next });
      show(next);
    } catch (failure) {
      show(previous);
      toast.error(messageOf(failure, "Failed to update status"));
    } finally {
      setStatusBusy(false);
    }
  };
  // A draft keeps the picture on its card only; a linked card also makes it its shot's storyboard.
  const attachFile = async (file: File) => {
    if (isReadonly || uploading) return;
    setUploading(true);
    try {
      const attached = await attachStoryboardPicture(editor, { cardId: props.shapeId, shotId, projectId }, file, documentId);
      if (shotId) await client.invalidateQueries({ queryKey: key });
      if (attached) toast.success("Storyboard attached");
    } catch (failure) {
      toast.error(messageOf(failure, "Upload failed."));
    } finally {
      setUploading(false);
    }
  };

  const latestCycle = useRef(cycle);
  latestCycle.current = cycle;
  useEffect(() => {
    if (props.cycleRequest > 0) void latestCycle.current();
  }, [props.cycleRequest]);

  useEffect(() => {
    if (!isEditing) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.stopPropagation();
      props.onExitEdit();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [isEditing, props]);

  const save = async (values: EditValues) => {
    if (!shotId) {
      props.onDraftChanged(values);
      return props.onExitEdit();
    }
    setBusy("saving");
    try {
      await updateShot(shotId, Object.fromEntries(Object.entries(values).map(([field, value]) => [field, orNull(value)])));
      props.onExitEdit();
      await client.invalidateQueries({ queryKey: key });
    } catch (failure) {
      toast.error(messageOf(failure, "Could not save shot."));
    } finally {
      setBusy(null);
    }
  };

  const remove = async () => {
    if (!shotId) {
      props.onExitEdit();
      return props.onCreationCancelled();
    }
    setBusy("deleting");
    try {
      await deleteShot(shotId);
      props.onExitEdit();
      // Read again at once: the deletion's realtime change only arrives while another window has the project open.
      await client.invalidateQueries({ queryKey: key });
    } catch (failure) {
      toast.error(messageOf(failure, "Could not delete shot."));
    } finally {
      setBusy(null);
    }
  };

  let body;
  if (!shotId && (!draftShot || linking)) {
    body = (
      <ShotCardCreateForm
        projectId={projectId}
        isReadonly={isReadonly}
        onShotCreated={props.onShotCreated}
        onDraftCreated={props.onDraftCreated}
        onCancel={linking ? () => setLinking(false) : props.onCreationCancelled}
        linkDraft={linking ? draftShot : null}
      />
    );
  } else if (shotId && query.isLoading) {
    body = <div style={{ flex: 1, display: "grid", placeItems: "center", color: theme.textMute }}>Loading…</div>;
  } else if (!record) {
    body = (
      <div style={{ flex: 1, display: "grid", placeItems: "center", fontStyle: "italic", color: theme.textMute }}>Shot not found.</div>
    );
  } else {
    const scene = shotScene(scenes.data ?? [], record.shotlist_scene_id);
    body = (
      <ShotCardView
        shot={record}
        sceneLabel={scene.label}
        timeOfDay={scene.timeOfDay}
        statusBusy={statusBusy}
        isReadonly={isReadonly}
        onCycle={() => void cycle()}
        onLinkDraft={!shotId && projectId ? () => setLinking(true) : undefined}
        storyboard={{
          reference: props.shapeStoryboardUrl ?? record.storyboard_url,
          isDropTarget: props.isDropTarget,
          uploading,
          chooseRequest: props.chooseImageRequest,
          onFile: (file) => void attachFile(file),
          onDraw: () => props.onDrawStoryboard(record.shot_number ?? ""),
        }}
        editForm={
          isEditing && !isReadonly ? (
            <ShotCardEditForm
              initial={editValuesOf(record)}
              listKey={shotId ?? `new-${projectId}`}
              suggestions={suggestions.lists}
              busy={busy !== null || uploading}
              saving={busy === "saving"}
              deleteQuestion={shotId ? { shotNumber: record.shot_number } : null}
              onSave={(values) => void save(values)}
              onCancel={props.onExitEdit}
              onDelete={() => void remove()}
            />
          ) : null
        }
      />
    );
  }
  return (
    // While the card is edited, nothing done inside it reaches the board.
    <div data-rk-shot-card={props.shapeId} style={cardFrame} {...(isEditing && !isReadonly ? stopCanvasEvents : {})}>
      {body}
    </div>
  );
}
