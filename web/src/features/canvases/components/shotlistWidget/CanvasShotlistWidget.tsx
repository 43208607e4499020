// A live shot list on the board: the shots of one scene or of the whole project, refreshed on
// every change of the project's shots, with adding, editing and deleting on an editable canvas,
// and rows that can be dragged out onto the board as shot cards.
import GripVertical from "lucide-react/icons/grip-vertical";
import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { realtimeManager } from "@/lib/realtime";

import { deleteShot, updateShot } from "../../data/shotCardRows";
import { addWidgetShot, NO_ACTIVE_VERSION, readWidgetRows, type WidgetRows, type WidgetShot } from "../../data/shotlistWidgetRows";
import { stopCanvasEvents } from "../cardEvents";
import { useCanvasCanEdit, useCanvasTap, useSignalExportReady } from "../canvasShapeHooks";
import { buttonStyle, cardFrame, fieldStyle } from "../shotCard/shotCardStyles";
import { ShotRowText } from "../shotCard/ShotRowText";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { ShotEditArea, type ShotEdit } from "./ShotEditArea";
import { startShotDrag } from "./shotDrag";

const EMPTY: WidgetRows = { versionId: null, scenes: [], shots: [] };
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);
const orNull = (value: string) => (value.trim() === "" ? null : value);

function useWidgetRows(projectId: string, sceneId: string | null) {
  const [rows, setRows] = useState<WidgetRows | null>(projectId ? null : EMPTY);
  const ticket = useRef(0);
  const reload = useCallback(async () => {
    const mine = ++ticket.current;
    if (!projectId) return setRows(EMPTY);
    try {
      const loaded = await readWidgetRows(projectId, sceneId);
      if (mine === ticket.current) setRows(loaded);
    } catch (failure) {
      console.error("[CanvasShotlistWidget] fetch failed", failure);
      if (mine !== ticket.current) return;
      toast.error("Could not load shots.");
      setRows((old) => old ?? EMPTY);
    }
  }, [projectId, sceneId]);
  useEffect(() => {
    void reload();
    if (!projectId) return;
    // Read again once the channel has joined: a change made after the first read but before the
    // join would otherwise never show.
    return realtimeManager.subscribe(projectId, "shots", () => void reload(), { onJoined: () => void reload() });
  }, [projectId, reload]);
  return { rows, reload };
}

function ShotRow({ shot, canEdit, onTap }: { shot: WidgetShot; canEdit: boolean; onTap: () => void }) {
  const tap = useCanvasTap(onTap);
  return (
    <div
      data-rk-widget-shot={shot.id}
      onPointerDown={canEdit ? tap : undefined}
      style={{
        display: "flex",
        alignItems: "center",
        gap: 8,
        height: 28,
        padding: "0 8px",
        fontSize: 12,
        cursor: canEdit ? "pointer" : "default",
      }}
    >
      {canEdit ? (
        <span
          draggable
          title="Drag onto canvas to create a shot card"
          aria-label="Drag onto canvas to create a shot card"
          onDragStart={(event) => startShotDrag(event, shot.id, shot.project_id)}
          onPointerDown={(event) => event.stopPropagation()}
          style={{ cursor: "grab", color: theme.textFaint, display: "flex" }}
        >
          <GripVertical size={13} />
        </span>
      ) : null}
      <ShotRowText shot={shot} />
    </div>
  );
}

export function CanvasShotlistWidget({ projectId, sceneId }: { projectId: string; sceneId: string | null }) {
  const canEdit = useCanvasCanEdit();
  const [filter, setFilter] = useState<string | null>(sceneId);
  useEffect(() => setFilter(sceneId), [sceneId]);
  const { rows, reload } = useWidgetRows(projectId, filter);
  const [edit, setEdit] = useState<ShotEdit | null>(null);
  const [busy, setBusy] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  useSignalExportReady(rows !== null);

  // The kit listens for wheel events on its container, below any handler of the page's own: a
  // native listener here keeps them from the canvas, so a list that can scroll scrolls instead.
  useEffect(() => {
    const element = root.current;
    if (!element) return;
    const stop = (event: WheelEvent) => event.stopPropagation();
    element.addEventListener("wheel", stop);
    return () => element.removeEventListener("wheel", stop);
  }, []);

  const act = async (work: () => Promise<void>, failureLog: string | null, fallback: string) => {
    setBusy(true);
    try {
      await work();
      await reload();
    } catch (failure) {
      if (failureLog) console.error(failureLog, failure);
      toast.error(messageOf(failure, fallback));
    } finally {
      setBusy(false);
    }
  };
  const shots = rows?.shots ?? [];
  const add = () => {
    if (!filter) return void toast.info("Choose a scene before adding shots.");
    if (!rows?.versionId) return void toast.info(NO_ACTIVE_VERSION);
    void act(() => addWidgetShot(projectId, filter), "[CanvasShotlistWidget] add failed", "Could not add shot.");
  };
  const save = (shot: ShotEdit) =>
    void act(
      async () => {
        await updateShot(shot.id, { type: orNull(shot.type), description: orNull(shot.description) });
        setEdit(null);
      },
      null,
      "Could not save shot.",
    );
  const remove = (shot: ShotEdit) =>
    void act(
      async () => {
        await deleteShot(shot.id);
        setEdit((open) => (open?.id === shot.id ? null : open));
      },
      null,
      "Could not remove shot.",
    );

  return (
    <div
      ref={root}
      data-rk-shotlist-widget={projectId}
      onContextMenu={(event) => event.stopPropagation()}
      style={{ ...cardFrame, pointerEvents: "all" }}
    >
      <div
        style={{
          display: "flex",
          alignItems: "center",
          gap: 8,
          minHeight: 36,
          padding: "4px 10px",
          borderBottom: `1px solid ${theme.divider}`,
        }}
      >
        <select
          {...stopCanvasEvents}
          aria-label="Scene"
          value={filter ?? ""}
          onChange={(event) => {
            setFilter(event.target.value || null);
            setEdit(null);
          }}
          style={{ ...fieldStyle, width: "auto", maxWidth: 200 }}
        >
          <option value="">All shots</option>
          {(rows?.scenes ?? []).map((scene) => (
            <option key={scene.id} value={scene.id}>
              {scene.name}
            </option>
          ))}
        </select>
        <span aria-label="Shots shown" style={{ background: theme.chipBg, borderRadius: 999, padding: "1px 8px", fontSize: 11 }}>
          {shots.length}
        </span>
        <span style={{ flex: 1 }} />
        {projectId ? (
          <a
            {...stopCanvasEvents}
            href={`/project/${projectId}/shotlist`}
            target="_blank"
            rel="noreferrer"
            style={{ color: theme.textDim, fontSize: 12 }}
          >
            Open full shotlist
          </a>
        ) : null}
      </div>
      <div style={{ flex: 1, minHeight: 0, overflowY: "auto", padding: "4px 0" }}>
        {rows === null ? (
          <div role="status" aria-label="Loading shots" style={{ padding: 12, color: theme.textMute, fontSize: 12 }}>
            Loading…
          </div>
        ) : shots.length === 0 ? (
          <div style={{ padding: 12, color: theme.textMute, fontSize: 12 }}>
            {filter ? "No shots in this scene yet." : "No shots in this project yet."}
          </div>
        ) : (
          shots.map((shot) => (
            <ShotRow
              key={shot.id}
              shot={shot}
              canEdit={canEdit}
              onTap={() =>
                setEdit({ id: shot.id, shotNumber: shot.shot_number, type: shot.type ?? "", description: shot.description ?? "" })
              }
            />
          ))
        )}
      </div>
      {canEdit && edit ? (
        <ShotEditArea
          key={edit.id}
          edit={edit}
          busy={busy}
          onChange={setEdit}
          onSave={() => save(edit)}
          onCancel={() => setEdit(null)}
          onDelete={() => remove(edit)}
        />
      ) : null}
      {canEdit ? (
        <div {...stopCanvasEvents} style={{ padding: 8, borderTop: `1px solid ${theme.divider}` }}>
          <button
            type="button"
            disabled={busy || !filter}
            title={filter ? "Add a new shot to this scene" : "Pick a scene above to add shots"}
            onClick={add}
            style={{ ...buttonStyle, width: "100%" }}
          >
            Add shot
          </button>
        </div>
      ) : null}
    </div>
  );
}
