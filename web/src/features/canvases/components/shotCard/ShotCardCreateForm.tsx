// The form of an empty shot card: choose or create a scene, take the proposed shot number and
// create the shot; on a canvas without a project the card keeps a draft shot instead. Linking a
// draft to a scene uses the same form, filled from the draft.
import { useRef, useState } from "react";

import { nextShotNumber } from "@/features/shotlist/model/shotNumbering";
import { nextShotStatus } from "@/features/shotlist/model/shotStatus";
import { SHOT_OPTION_LISTS } from "@/features/shotlist/model/shotOptionLists";
import { positionBetween } from "@/lib/util/ordering";

import {
  createCanvasShot,
  createScene,
  readActiveVersionId,
  readNumberingContext,
  useCardScenes,
  useShotSuggestions,
  type CardScene,
} from "../../data/shotCardRows";
import { sceneLabel, shotCardStatus } from "../../model/shotCard";
import { SUGGESTED_FIELDS } from "../../model/shotSuggestions";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { buttonStyle, fieldStyle, primaryButtonStyle } from "./shotCardStyles";
import { CardStatusRing } from "./CardStatus";
import { ShotSuggestionLists, suggestionListId } from "./ShotSuggestionLists";
import { TimeOfDayBadge } from "./TimeOfDayBadge";

export interface DraftShot {
  shot_number: string;
  type: string;
  description: string;
  lens: string;
  camera: string;
  movement: string;
  angle: string;
  notes: string;
  status: string;
}

const NEW_SCENE = "__new";
const SETTINGS = ["INT", "EXT", "INT/EXT"];
const TIMES = ["Day", "Night", "Dawn", "Dusk", "Golden hour", "Blue hour"];
const NO_VERSION = "No active shotlist version. Create one in the Shotlist page first.";
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function sceneNumber(scene: CardScene, index: number): string {
  return scene.script_scene?.scene_number || String(index + 1);
}

export function ShotCardCreateForm({
  projectId,
  isReadonly,
  onShotCreated,
  onDraftCreated,
  onCancel,
  linkDraft = null,
}: {
  projectId: string;
  isReadonly: boolean;
  onShotCreated: (id: string) => void;
  onDraftCreated: (draft: DraftShot) => void;
  onCancel: () => void;
  linkDraft?: DraftShot | null;
}) {
  const scenes = useCardScenes(projectId);
  const suggestions = useShotSuggestions(projectId);
  const listKey = `new-${projectId}`;
  const [extraScenes, setExtraScenes] = useState<CardScene[]>([]);
  const allScenes = [...(scenes.data ?? []), ...extraScenes];
  const [sceneId, setSceneId] = useState("");
  const [values, setValues] = useState({
    shot_number: linkDraft?.shot_number ?? (projectId ? "" : "1A"),
    type: linkDraft?.type ?? "",
    description: linkDraft?.description ?? "",
    lens: linkDraft?.lens ?? "",
    camera: linkDraft?.camera ?? "",
    movement: linkDraft?.movement ?? "",
    angle: linkDraft?.angle ?? "",
  });
  const [status, setStatus] = useState(linkDraft?.status || "planned");
  const [error, setError] = useState("");
  const [saving, setSaving] = useState(false);
  const [newScene, setNewScene] = useState<{ name: string; setting: string; time_of_day: string } | null>(null);
  const [sceneError, setSceneError] = useState("");
  const [sceneSaving, setSceneSaving] = useState(false);
  const proposal = useRef(0);
  const set = (field: keyof typeof values) => (event: { target: { value: string } }) =>
    setValues((old) => ({ ...old, [field]: event.target.value }));
  // A camera picked with no lens yet brings the lens the project shoots it with most.
  const setCamera = (event: { target: { value: string } }) =>
    setValues((old) => ({
      ...old,
      camera: event.target.value,
      lens: old.lens.trim() ? old.lens : (suggestions.lensForCamera.get(event.target.value.trim()) ?? old.lens),
    }));

  const chooseScene = (id: string) => {
    if (id === NEW_SCENE) {
      setNewScene({ name: "", setting: "INT", time_of_day: "Day" });
      return;
    }
    setSceneId(id);
    const ticket = ++proposal.current;
    const index = Math.max(
      0,
      allScenes.findIndex((scene) => scene.id === id),
    );
    readNumberingContext(projectId, id)
      .then(({ style, used, count }) => {
        if (ticket !== proposal.current) return;
        // A draft being linked keeps the number it was given.
        setValues((old) =>
          linkDraft && old.shot_number.trim() ? old : { ...old, shot_number: nextShotNumber(style, index, used, count) },
        );
      })
      .catch((failure) => console.error("[ShotCardWidget] auto-fill shot number failed", failure));
  };

  const addScene = async () => {
    if (!newScene) return;
    setSceneError("");
    if (!newScene.name.trim()) return setSceneError("Scene name is required.");
    if (!projectId) return setSceneError("Missing project context.");
    setSceneSaving(true);
    try {
      const highest = allScenes.reduce<number | null>((max, scene) => (max === null || scene.position > max ? scene.position : max), null);
      const scene = await createScene(projectId, { ...newScene, name: newScene.name.trim(), position: positionBetween(highest, null) });
      setExtraScenes((old) => [...old, scene]);
      setSceneId(scene.id);
      setNewScene(null);
    } catch (failure) {
      setSceneError(messageOf(failure, "Could not create scene."));
    } finally {
      setSceneSaving(false);
    }
  };

  const create = async () => {
    setError("");
    const trimmed = Object.fromEntries(Object.entries(values).map(([key, value]) => [key, value.trim()])) as typeof values;
    if (!trimmed.shot_number) return setError("Shot number is required.");
    if (!trimmed.type) return setError("Shot type is required.");
    if (!projectId) return onDraftCreated({ ...trimmed, notes: "", status: status || "planned" });
    if (!sceneId) return setError("Pick a scene.");
    setSaving(true);
    try {
      if (!(await readActiveVersionId(projectId))) throw new Error(NO_VERSION);
      const row = await createCanvasShot({
        projectId,
        sceneId,
        shotNumber: trimmed.shot_number,
        type: trimmed.type,
        status: status || "planned",
        description: trimmed.description,
        lens: trimmed.lens,
        camera: trimmed.camera,
        movement: trimmed.movement,
        angle: trimmed.angle,
        notes: linkDraft?.notes.trim() ? linkDraft.notes : null,
      });
      onShotCreated(row.id);
    } catch (failure) {
      setError(messageOf(failure, "Could not create shot."));
    } finally {
      setSaving(false);
    }
  };

  const chosen = allScenes.findIndex((scene) => scene.id === sceneId);
  const chosenLabel =
    chosen >= 0
      ? sceneLabel(allScenes[chosen]!.setting, sceneNumber(allScenes[chosen]!, chosen), allScenes[chosen]!.name)
      : "Select scene…";
  if (projectId && scenes.isLoading)
    return <div style={{ flex: 1, display: "grid", placeItems: "center", color: theme.textMute }}>Loading…</div>;
  return (
    <div {...stopCanvasEvents} style={{ display: "flex", flexDirection: "column", gap: 6, height: "100%" }}>
      <div
        style={{
          position: "relative",
          aspectRatio: "16 / 9",
          margin: 10,
          borderRadius: 10,
          border: "1.5px dashed #ECE8E429",
          display: "grid",
          placeItems: "center",
          fontSize: 12,
          color: theme.textFaint,
        }}
      >
        {newScene ? (
          <div style={{ display: "flex", flexDirection: "column", gap: 4, width: "85%" }}>
            <input
              aria-label="Scene name"
              placeholder="Scene name"
              value={newScene.name}
              disabled={isReadonly}
              onChange={(event) => setNewScene({ ...newScene, name: event.target.value })}
              style={fieldStyle}
            />
            <div style={{ display: "flex", gap: 4 }}>
              <select
                aria-label="Setting"
                value={newScene.setting}
                onChange={(event) => setNewScene({ ...newScene, setting: event.target.value })}
                style={fieldStyle}
              >
                {SETTINGS.map((setting) => (
                  <option key={setting}>{setting}</option>
                ))}
              </select>
              <select
                aria-label="Time of day"
                value={newScene.time_of_day}
                onChange={(event) => setNewScene({ ...newScene, time_of_day: event.target.value })}
                style={fieldStyle}
              >
                {TIMES.map((time) => (
                  <option key={time}>{time}</option>
                ))}
              </select>
            </div>
            {sceneError ? <span style={{ color: theme.danger }}>{sceneError}</span> : null}
            <div style={{ display: "flex", gap: 4, justifyContent: "flex-end" }}>
              <button type="button" disabled={sceneSaving} onClick={() => setNewScene(null)} style={buttonStyle}>
                Cancel
              </button>
              <button type="button" disabled={sceneSaving || isReadonly} onClick={() => void addScene()} style={primaryButtonStyle}>
                {sceneSaving ? "Creating…" : "Create scene"}
              </button>
            </div>
          </div>
        ) : (
          <>
            <span>Add storyboard after creating</span>
            <span
              style={{
                position: "absolute",
                left: 8,
                bottom: 8,
                height: 24,
                lineHeight: "24px",
                padding: "0 10px",
                borderRadius: 999,
                background: "#000000A0",
                color: theme.text,
                fontSize: 11,
              }}
            >
              {projectId ? chosenLabel : "Draft, no project yet"}
              {projectId ? (
                <select
                  aria-label="Scene"
                  title="Pick a scene"
                  value={sceneId}
                  disabled={isReadonly}
                  onChange={(event) => chooseScene(event.target.value)}
                  style={{ position: "absolute", inset: 0, opacity: 0, cursor: "pointer" }}
                >
                  {!sceneId ? (
                    <option value="" disabled>
                      Select scene…
                    </option>
                  ) : null}
                  {allScenes.map((scene, index) => (
                    <option key={scene.id} value={scene.id}>
                      {`${scene.setting ? `${scene.setting}. ` : ""}Scene ${sceneNumber(scene, index)}: ${scene.name}${scene.time_of_day ? ` (${scene.time_of_day})` : ""}`}
                    </option>
                  ))}
                  <option value={NEW_SCENE}>+ Create new scene</option>
                </select>
              ) : null}
            </span>
            <TimeOfDayBadge timeOfDay={chosen >= 0 ? allScenes[chosen]!.time_of_day : null} />
          </>
        )}
      </div>
      <div style={{ padding: "0 14px 12px", display: "flex", flexDirection: "column", gap: 6 }}>
        <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
          <input
            aria-label="Shot number"
            placeholder="1A"
            value={values.shot_number}
            disabled={isReadonly}
            onChange={set("shot_number")}
            style={{ ...fieldStyle, width: 70, fontFamily: theme.mono }}
          />
          <select aria-label="Shot type" value={values.type} disabled={isReadonly} onChange={set("type")} style={fieldStyle}>
            <option value="">TYPE</option>
            {SHOT_OPTION_LISTS.type.map((type) => (
              <option key={type}>{type}</option>
            ))}
          </select>
          <CardStatusRing status={shotCardStatus(status)} disabled={isReadonly} onCycle={() => setStatus(nextShotStatus(status))} />
        </div>
        <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: 6 }}>
          {SUGGESTED_FIELDS.map((field) => (
            <input
              key={field}
              aria-label={field[0]!.toUpperCase() + field.slice(1)}
              placeholder={field[0]!.toUpperCase() + field.slice(1)}
              list={suggestionListId(field, listKey)}
              value={values[field]}
              disabled={isReadonly}
              onChange={field === "camera" ? setCamera : set(field)}
              style={fieldStyle}
            />
          ))}
        </div>
        <ShotSuggestionLists listKey={listKey} lists={suggestions.lists} />
        <textarea
          aria-label="Description"
          placeholder="Describe the shot…"
          rows={2}
          value={values.description}
          disabled={isReadonly}
          onChange={set("description")}
          style={fieldStyle}
        />
        <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
          <span role={error ? "alert" : undefined} style={{ flex: 1, color: theme.danger, fontSize: 11.5 }}>
            {error}
          </span>
          <button type="button" disabled={saving} onClick={onCancel} style={buttonStyle}>
            Cancel
          </button>
          <button type="button" disabled={saving || isReadonly} onClick={() => void create()} style={primaryButtonStyle}>
            {linkDraft ? (saving ? "Linking…" : "Link shot") : saving ? "Creating…" : "Create shot"}
          </button>
        </div>
      </div>
    </div>
  );
}
