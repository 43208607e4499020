// Step 5: what the user means to make here. The answers only shape this page's conversation;
// nothing is sent or stored.
import type { LucideIcon } from "lucide-react";
import Check from "lucide-react/icons/check";
import Clapperboard from "lucide-react/icons/clapperboard";
import FileText from "lucide-react/icons/file-text";
import ListChecks from "lucide-react/icons/list-checks";
import Palette from "lucide-react/icons/palette";
import PenTool from "lucide-react/icons/pen-tool";
import Wrench from "lucide-react/icons/wrench";
import { useState } from "react";

import { triggerHaptic } from "@/lib/native/haptics";
import { StepHeading, onb } from "../../../shell";
import { ContinueButton } from "./ContinueButton";
import { stepColumn } from "./stepColumn";

const CHOICES: readonly { label: string; icon: LucideIcon; on: boolean }[] = [
  { label: "Storyboards & whiteboards", icon: PenTool, on: true },
  { label: "Shot lists", icon: ListChecks, on: true },
  { label: "Scriptwriting", icon: FileText, on: true },
  { label: "Call sheets & scheduling", icon: Clapperboard, on: false },
  { label: "Look & mood boards", icon: Palette, on: false },
  { label: "Gear lists", icon: Wrench, on: false },
];

export function CreateStep({ onContinue }: { onContinue: () => void }) {
  const [picked, setPicked] = useState(() => CHOICES.map((choice) => choice.on));
  const toggle = (index: number) => {
    triggerHaptic("selection");
    setPicked((current) => current.map((on, at) => (at === index ? !on : on)));
  };
  return (
    <div style={stepColumn(20)}>
      <StepHeading eyebrow="Tell us about you" title="What will you create?" />
      <div style={{ display: "flex", flexDirection: "column", gap: 8 }}>
        {CHOICES.map((choice, index) => {
          const on = picked[index];
          const Icon = choice.icon;
          return (
            <button
              key={choice.label}
              type="button"
              aria-pressed={on}
              onClick={() => toggle(index)}
              style={{
                height: 54,
                display: "flex",
                alignItems: "center",
                gap: 12,
                padding: "0 12px",
                borderRadius: 10,
                boxSizing: "border-box",
                background: on ? onb("cardSelectedBg") : onb("cardBg"),
                border: on ? `1.5px solid ${onb("accent")}` : `1px solid ${onb("cardBorder")}`,
                fontFamily: "inherit",
                fontSize: 14,
                textAlign: "left",
                cursor: "pointer",
              }}
            >
              <span
                style={{
                  width: 30,
                  height: 30,
                  display: "inline-flex",
                  alignItems: "center",
                  justifyContent: "center",
                  color: on ? onb("ruleMet") : onb("ruleUnmet"),
                }}
              >
                <Icon size={18} aria-hidden />
              </span>
              <span style={{ flex: 1, color: on ? onb("heading") : onb("rowLabelOff") }}>{choice.label}</span>
              <span
                aria-hidden
                style={{
                  width: 18,
                  height: 18,
                  boxSizing: "border-box",
                  borderRadius: 5,
                  display: "inline-flex",
                  alignItems: "center",
                  justifyContent: "center",
                  background: on ? onb("accent") : "transparent",
                  border: on ? "none" : `1.5px solid ${onb("ruleRing")}`,
                  color: onb("onAccent"),
                }}
              >
                {on ? <Check size={12} strokeWidth={3} /> : null}
              </span>
            </button>
          );
        })}
      </div>
      <ContinueButton onContinue={onContinue} />
    </div>
  );
}
