// The end of sign-up: three ways to start, or a quiet way into the application.
import type { LucideIcon } from "lucide-react";
import ArrowRight from "lucide-react/icons/arrow-right";
import FileText from "lucide-react/icons/file-text";
import Film from "lucide-react/icons/film";
import PenTool from "lucide-react/icons/pen-tool";
import { motion, type Transition } from "motion/react";
import type { ReactNode } from "react";

import { triggerHaptic } from "@/lib/native/haptics";
import { useReducedMotion } from "@/lib/appearance/reducedMotion";
import { onb } from "../../../shell";

type LaunchpadProps = { onExplore: () => void; onStartWhiteboard: () => void; onStartDocument: () => void; onCreateProject: () => void };

const EASE = [0.22, 1, 0.36, 1] as const;

function Entrance({ order, reduced, children }: { order: number; reduced: boolean; children: ReactNode }) {
  const transition: Transition = reduced ? { duration: 0 } : { duration: 0.55, ease: EASE, delay: 0.35 + 0.08 * order };
  return (
    <motion.div initial={{ opacity: 0, y: reduced ? 0 : 26 }} animate={{ opacity: 1, y: 0 }} transition={transition}>
      {children}
    </motion.div>
  );
}

function StartCard({ icon: Icon, title, sub, onClick }: { icon: LucideIcon; title: string; sub: string; onClick: () => void }) {
  return (
    <button
      type="button"
      onClick={() => {
        triggerHaptic("light");
        onClick();
      }}
      style={{
        width: 392,
        maxWidth: "100%",
        display: "flex",
        alignItems: "center",
        gap: 14,
        padding: "14px 16px",
        borderRadius: 14,
        boxSizing: "border-box",
        background: "#12100D94",
        border: "1px solid #ECE8E429",
        fontFamily: "inherit",
        textAlign: "left",
        cursor: "pointer",
      }}
    >
      <span
        style={{
          width: 38,
          height: 38,
          flex: "none",
          borderRadius: 10,
          background: "#ECE8E424",
          color: "#F6F3EF",
          display: "inline-flex",
          alignItems: "center",
          justifyContent: "center",
        }}
      >
        <Icon size={18} aria-hidden />
      </span>
      <span style={{ display: "flex", flexDirection: "column", gap: 2 }}>
        <span style={{ fontSize: 14.5, color: "#F6F3EF" }}>{title}</span>
        <span style={{ fontSize: 12.5, color: "#F6F3EFA8" }}>{sub}</span>
      </span>
    </button>
  );
}

export function Launchpad({ onExplore, onStartWhiteboard, onStartDocument, onCreateProject }: LaunchpadProps) {
  const reduced = useReducedMotion();
  const blend = reduced ? {} : { color: "#000000", mixBlendMode: "overlay" as const };
  return (
    <div
      style={{
        position: "absolute",
        inset: 0,
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 28,
        padding: 20,
      }}
    >
      <Entrance order={0} reduced={reduced}>
        <h1
          style={{
            margin: 0,
            textAlign: "center",
            fontSize: 68,
            fontWeight: 700,
            letterSpacing: "-0.02em",
            lineHeight: "97%",
            color: onb("heading"),
            ...blend,
          }}
        >
          Ready when
          <br />
          you are.
        </h1>
      </Entrance>
      <Entrance order={1} reduced={reduced}>
        <p style={{ margin: 0, textAlign: "center", fontSize: 22, maxWidth: 688, color: onb("muted"), ...blend }}>
          Where would you like to start?
        </p>
      </Entrance>
      <div style={{ display: "flex", flexDirection: "column", gap: 12, alignItems: "center" }}>
        <Entrance order={2} reduced={reduced}>
          <StartCard
            icon={PenTool}
            title="Start on a whiteboard"
            sub="Sketch scenes & shots on an infinite canvas"
            onClick={onStartWhiteboard}
          />
        </Entrance>
        <Entrance order={3} reduced={reduced}>
          <StartCard icon={FileText} title="Start a document" sub="Draft notes, scripts & outlines" onClick={onStartDocument} />
        </Entrance>
        <Entrance order={4} reduced={reduced}>
          <StartCard icon={Film} title="Create your first project" sub="Set up a production & invite your team" onClick={onCreateProject} />
        </Entrance>
      </div>
      <div style={{ position: "absolute", bottom: 66, left: 0, right: 0, display: "flex", justifyContent: "center" }}>
        <Entrance order={5} reduced={reduced}>
          <button
            type="button"
            onClick={() => {
              triggerHaptic("light");
              onExplore();
            }}
            style={{
              height: 40,
              display: "inline-flex",
              alignItems: "center",
              gap: 8,
              padding: "0 18px",
              borderRadius: 999,
              background: "#12100D80",
              border: "1px solid #ECE8E433",
              color: "#F3F0EC",
              fontSize: 14,
              fontFamily: "inherit",
              cursor: "pointer",
            }}
          >
            I'll explore on my own
            <ArrowRight size={16} aria-hidden />
          </button>
        </Entrance>
      </div>
    </div>
  );
}
