// The top bar's island: a status pill that Ctrl/Cmd+K or a click turns into the palette, and in a
// project a chat button (Alt+M, or the menu's Toggle Chat) that turns it into the project chat,
// both dropped over the page; Escape or a press outside turns it back.
import { motion } from "motion/react";
import { useCallback, useEffect, useRef, useState } from "react";

import { Kbd } from "@/components/primitives/Kbd";
import { EASE_STANDARD } from "@/lib/appearance/motion";
import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";
import { Z_LAYERS } from "@/styles/zLayers";
import { useBarControls } from "@/components/frame/BarControls";
import { ChatIslandButton } from "@/features/collaboration/chat/components/ChatIslandButton";
import { ProjectChatPanel } from "@/features/collaboration/chat/components/ProjectChatPanel";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { useMeasuredHeight } from "../../navigation/useMeasuredHeight";
import { useProjectAccess } from "../../project/projectAccess";
import { matchesShortcut } from "@/lib/shortcuts/matchesShortcut";
import { firstEntryFor, shortcutRegistry } from "../../shortcuts/shortcutRegistry";
import { paletteSearchLabel } from "../model/paletteLabel";
import { CommandPalette } from "./CommandPalette";
import { GlobalCommandPalette } from "./GlobalCommandPalette";

type IslandMode = "status" | "search" | "chat";

// The frame's top and bottom border, which its height includes.
const FRAME_BORDERS = 2;

function ProjectTitleLabel({ projectId }: { projectId: string }) {
  const access = useProjectAccess(projectId);
  return <>{paletteSearchLabel(access.status === "ready" ? access.title : null)}</>;
}

function StatusPill({ projectId, reduced, onOpen }: { projectId: string | undefined; reduced: boolean; onOpen: () => void }) {
  const { signal } = useBarControls();
  const alert = signal?.level === "alert";
  const opacity = alert ? 0.82 : signal || projectId ? 0.6 : 0.5;
  return (
    <button
      type="button"
      data-testid="command-island-pill"
      onClick={onOpen}
      className="flex min-w-0 flex-1 items-center gap-2 px-3 text-left"
      style={{ height: 32 }}
    >
      <span
        aria-hidden
        className="shrink-0 rounded-full"
        style={{
          width: 6,
          height: 6,
          background: alert ? "var(--text-destructive)" : "color-mix(in srgb, var(--text-sec) 40%, transparent)",
        }}
      />
      {/* A changed line slides in from just below. */}
      <motion.span
        key={signal?.text || projectId || ""}
        className="min-w-0 flex-1 truncate"
        style={{ fontSize: 13 }}
        initial={{ y: 5, opacity: 0 }}
        animate={{ y: 0, opacity }}
        transition={{ duration: reduced ? 0 : 0.24, ease: EASE_STANDARD }}
      >
        {signal?.text || (projectId ? <ProjectTitleLabel projectId={projectId} /> : "Search…")}
      </motion.span>
      <Kbd entry={firstEntryFor("open-palette")} />
    </button>
  );
}

export function CommandIsland({ projectId }: { projectId?: string }) {
  const [mode, setMode] = useState<IslandMode>("status");
  const modeRef = useRef(mode);
  useEffect(() => {
    modeRef.current = mode;
  }, [mode]);
  const frame = useRef<HTMLDivElement>(null);
  const [content, contentHeight] = useMeasuredHeight<HTMLDivElement>(false);
  const reduced = useReducedMotionPreference();
  const duration = (seconds: number) => (reduced ? 0 : seconds);

  useEffect(() => setMode("status"), [projectId]);
  const projectRef = useRef(projectId);
  useEffect(() => {
    projectRef.current = projectId;
  }, [projectId]);
  // The chat belongs to a project; outside one the toggle does nothing.
  const toggleChat = useCallback(() => {
    if (projectRef.current) setMode(modeRef.current === "chat" ? "status" : "chat");
  }, []);
  useMenuAction("toggle-chat", toggleChat);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (matchesShortcut(event, "open-palette", shortcutRegistry)) {
        event.preventDefault();
        setMode(modeRef.current === "search" ? "status" : "search");
      } else if (matchesShortcut(event, "toggle-chat", shortcutRegistry)) {
        if (!projectRef.current) return;
        event.preventDefault();
        toggleChat();
      } else if (event.key === "Escape" && modeRef.current !== "status") {
        // The page never sees this Escape: it only closed the palette.
        event.preventDefault();
        event.stopPropagation();
        setMode("status");
      }
    };
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, [toggleChat]);

  useEffect(() => {
    if (mode === "status") return;
    const onPointerDown = (event: PointerEvent) => {
      if (frame.current && event.target instanceof Node && !frame.current.contains(event.target)) setMode("status");
    };
    window.addEventListener("pointerdown", onPointerDown, true);
    return () => window.removeEventListener("pointerdown", onPointerDown, true);
  }, [mode]);

  const close = () => setMode("status");
  return (
    <div
      data-role="appbar-cmdk"
      className="relative w-full"
      style={{ height: 32, minWidth: "min(300px, 100%)", maxWidth: 500, zIndex: Z_LAYERS.chrome }}
    >
      <motion.div
        ref={frame}
        data-testid="command-island"
        data-rk-mode={mode}
        initial={{ opacity: 0, scale: 0.97, y: -4 }}
        animate={{ opacity: 1, scale: 1, y: 0, height: contentHeight === null ? "auto" : contentHeight + FRAME_BORDERS }}
        transition={{ duration: duration(0.18), ease: EASE_STANDARD, height: { duration: duration(0.24), ease: EASE_STANDARD } }}
        className="absolute inset-x-0 top-0 overflow-hidden"
        style={{
          background: "var(--bg-elevated)",
          border: "1px solid var(--border-elevated)",
          borderRadius: "var(--radius-md)",
          boxShadow: "var(--shadow-elevated)",
          color: "var(--text-pri)",
        }}
      >
        <div ref={content}>
          <motion.div
            key={mode}
            initial={{ opacity: 0 }}
            animate={{ opacity: 1 }}
            transition={{ duration: duration(0.16), ease: EASE_STANDARD }}
          >
            {mode === "status" ? (
              <div className="flex items-center">
                <StatusPill projectId={projectId} reduced={reduced} onOpen={() => setMode("search")} />
                {projectId ? <ChatIslandButton projectId={projectId} onOpen={() => setMode("chat")} /> : null}
              </div>
            ) : mode === "chat" ? (
              <ProjectChatPanel projectId={projectId} onClose={close} />
            ) : projectId ? (
              <CommandPalette projectId={projectId} onClose={close} />
            ) : (
              <GlobalCommandPalette onClose={close} />
            )}
          </motion.div>
        </div>
      </motion.div>
    </div>
  );
}
