// The picker over the canvas that brings the project's shots onto the board as shot cards, scene
// by scene, or fills the card it was opened from.
import { useEffect, useState } from "react";
import X from "lucide-react/icons/x";
import { toast } from "sonner";
import { createShapeId, useEditor, type TLShapeId } from "tldraw";

import { readPickerShots, type CardScene, type PickerShot } from "../../data/shotCardRows";
import { pickedCardRow, SHOT_CARD_EMPTY_HEIGHT, SHOT_CARD_HEIGHT, SHOT_CARD_LAYOUT_WIDTH } from "../../model/shotCard";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { shotCardPickerOpen, shotCardPickerTarget } from "./canvasAtoms";
import { buttonStyle } from "./shotCardStyles";
import { ShotRowText } from "./ShotRowText";

function close() {
  shotCardPickerOpen.set(false);
  shotCardPickerTarget.set(null);
}

function ShotRow({ shot, onPick }: { shot: PickerShot; onPick: () => void }) {
  return (
    <button
      type="button"
      onClick={onPick}
      style={{
        ...buttonStyle,
        display: "flex",
        gap: 8,
        alignItems: "center",
        textAlign: "left",
        width: "100%",
        background: "transparent",
        border: "none",
      }}
    >
      <ShotRowText shot={shot} />
    </button>
  );
}

export function ShotCardPickerOverlay({ isOpen, projectId }: { isOpen: boolean; projectId: string }) {
  const editor = useEditor();
  const [data, setData] = useState<{ scenes: CardScene[]; shots: PickerShot[] } | null>(null);
  const [sceneId, setSceneId] = useState<string | null>(null);

  useEffect(() => {
    if (!isOpen || !projectId) return;
    let live = true;
    setData(null);
    readPickerShots(projectId)
      .then((loaded) => {
        if (!live) return;
        setData(loaded);
        setSceneId(loaded.scenes[0]?.id ?? null);
      })
      .catch((failure) => {
        console.error("[ShotCardPickerOverlay] fetch failed", failure);
        if (live) toast.error("Could not load shots.");
      });
    return () => {
      live = false;
    };
  }, [isOpen, projectId]);
  if (!isOpen) return null;

  const finish = (ids: TLShapeId[]) => {
    editor.setCurrentTool("select");
    editor.select(...ids);
    close();
  };
  const centre = editor.getViewportPageBounds().center;
  const newCard = (shotId: string | null, h: number, at = { x: centre.x - SHOT_CARD_LAYOUT_WIDTH / 2, y: centre.y - h / 2 }) => {
    const id = createShapeId();
    editor.createShape({ id, type: "reelmark-shot-card", x: at.x, y: at.y, props: { shotId, projectId, w: SHOT_CARD_LAYOUT_WIDTH, h } });
    return id;
  };
  const pick = (shot: PickerShot) => {
    const target = shotCardPickerTarget.get();
    const card = target ? editor.getShape(target as TLShapeId) : undefined;
    if (card?.type === "reelmark-shot-card") {
      editor.updateShape({
        id: card.id,
        type: card.type,
        props: { shotId: shot.id, h: SHOT_CARD_HEIGHT },
        meta: { ...card.meta, storyboardUrl: null },
      });
      return finish([card.id]);
    }
    finish([newCard(shot.id, SHOT_CARD_HEIGHT)]);
  };
  const addAll = (scene: CardScene) => {
    const shots = data!.shots.filter((shot) => shot.shotlist_scene_id === scene.id);
    if (shots.length === 0) return void toast.info("No shots in this scene yet.");
    const places = pickedCardRow(shots.length, centre);
    let ids: TLShapeId[] = [];
    editor.run(() => {
      ids = shots.map((shot, index) => newCard(shot.id, SHOT_CARD_HEIGHT, places[index]));
    });
    finish(ids);
    editor.zoomToFit({ animation: { duration: 300 } });
  };
  const shotsHere = (data?.shots ?? []).filter((shot) => shot.shotlist_scene_id === sceneId);

  return (
    <div
      {...stopCanvasEvents}
      onContextMenu={(event) => event.stopPropagation()}
      style={{
        position: "absolute",
        inset: 0,
        zIndex: 600,
        background: "rgba(0, 0, 0, 0.35)",
        display: "grid",
        placeItems: "center",
        pointerEvents: "all",
      }}
    >
      <div
        role="dialog"
        aria-label="Add shot card to canvas"
        style={{
          width: 480,
          maxHeight: "70vh",
          display: "flex",
          flexDirection: "column",
          background: theme.panelBg,
          border: theme.pillBorder,
          borderRadius: theme.panelRadius,
          color: theme.text,
          fontFamily: theme.font,
          overflow: "hidden",
        }}
      >
        <div style={{ display: "flex", alignItems: "center", padding: "12px 14px", borderBottom: `1px solid ${theme.divider}` }}>
          <strong style={{ flex: 1 }}>Add shot card to canvas</strong>
          <button type="button" aria-label="Close" onClick={close} style={{ ...buttonStyle, padding: 4 }}>
            <X size={14} />
          </button>
        </div>
        <button
          type="button"
          onClick={() => finish([newCard(null, SHOT_CARD_EMPTY_HEIGHT)])}
          style={{ ...buttonStyle, margin: 10, textAlign: "left" }}
        >
          New empty shot card <span style={{ color: theme.textMute }}>Fill on the canvas</span>
        </button>
        <div style={{ display: "flex", minHeight: 0, flex: 1, borderTop: `1px solid ${theme.divider}` }}>
          <div style={{ width: 160, overflow: "auto", borderRight: `1px solid ${theme.divider}` }}>
            {!data ? (
              <div style={{ padding: 10, color: theme.textMute }}>Loading…</div>
            ) : data.scenes.length === 0 ? (
              <div style={{ padding: 10, color: theme.textMute }}>No scenes yet.</div>
            ) : (
              data.scenes.map((scene) => {
                const count = data.shots.filter((shot) => shot.shotlist_scene_id === scene.id).length;
                return (
                  <div
                    key={scene.id}
                    style={{
                      display: "flex",
                      alignItems: "center",
                      background: scene.id === sceneId ? theme.optionActiveBg : "transparent",
                    }}
                  >
                    <button
                      type="button"
                      onClick={() => setSceneId(scene.id)}
                      style={{ ...buttonStyle, flex: 1, textAlign: "left", background: "transparent", border: "none" }}
                    >
                      {scene.name}
                    </button>
                    <button
                      type="button"
                      disabled={count === 0}
                      title={count === 0 ? "No shots in this scene" : `Add all ${count} shots →`}
                      aria-label={`Add all ${count} shots from ${scene.name} to canvas`}
                      onClick={() => addAll(scene)}
                      style={{ ...buttonStyle, padding: "2px 6px", marginRight: 6 }}
                    >
                      All
                    </button>
                  </div>
                );
              })
            )}
          </div>
          <div style={{ flex: 1, overflow: "auto", padding: 6 }}>
            {data && shotsHere.length === 0 ? <div style={{ padding: 8, color: theme.textMute }}>No shots in this scene.</div> : null}
            {shotsHere.map((shot) => (
              <ShotRow key={shot.id} shot={shot} onPick={() => pick(shot)} />
            ))}
          </div>
        </div>
      </div>
    </div>
  );
}
