// Three equal cards of which exactly one is chosen, as the persona and team steps ask.
import type { LucideIcon } from "lucide-react";

import { triggerHaptic } from "@/lib/native/haptics";
import { onb } from "../../../shell";

export type Choice<K extends string> = { key: K; title: string; sub: string; icon: LucideIcon };

type ChoiceCardsProps<K extends string> = { label: string; choices: readonly Choice<K>[]; selected: K; onSelect: (key: K) => void };

export function ChoiceCards<K extends string>({ label, choices, selected, onSelect }: ChoiceCardsProps<K>) {
  return (
    <div role="radiogroup" aria-label={label} style={{ display: "grid", gridTemplateColumns: `repeat(${choices.length}, 1fr)`, gap: 10 }}>
      {choices.map((choice) => {
        const chosen = choice.key === selected;
        const Icon = choice.icon;
        return (
          <button
            key={choice.key}
            type="button"
            role="radio"
            aria-checked={chosen}
            onClick={() => {
              triggerHaptic("selection");
              onSelect(choice.key);
            }}
            style={{
              position: "relative",
              display: "flex",
              flexDirection: "column",
              alignItems: "flex-start",
              gap: 8,
              padding: "14px 11px",
              borderRadius: 14,
              boxSizing: "border-box",
              textAlign: "left",
              background: chosen ? onb("cardSelectedBg") : onb("cardBg"),
              border: `1.5px solid ${chosen ? onb("accent") : onb("cardBorder")}`,
              fontFamily: "inherit",
              cursor: "pointer",
            }}
          >
            <span
              aria-hidden
              style={{
                position: "absolute",
                top: 10,
                right: 10,
                width: 14,
                height: 14,
                boxSizing: "border-box",
                borderRadius: "50%",
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
                background: chosen ? onb("accent") : "transparent",
                border: chosen ? "none" : `1.5px solid ${onb("ruleRing")}`,
              }}
            >
              {chosen ? <span style={{ width: 5, height: 5, borderRadius: "50%", background: onb("onAccent") }} /> : null}
            </span>
            <span
              style={{
                width: 32,
                height: 32,
                borderRadius: 8,
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
                background: chosen ? onb("cardIconBoxSelected") : onb("cardIconBox"),
                color: chosen ? onb("cardIconSelected") : onb("cardIcon"),
              }}
            >
              <Icon size={16} aria-hidden />
            </span>
            <span style={{ fontSize: 14, color: onb("heading") }}>{choice.title}</span>
            <span style={{ fontSize: 11.5, color: chosen ? onb("cardSubSelected") : onb("muted") }}>{choice.sub}</span>
          </button>
        );
      })}
    </div>
  );
}
