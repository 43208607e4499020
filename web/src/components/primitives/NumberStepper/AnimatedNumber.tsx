import { animate, motion, useMotionValue, useTransform } from "motion/react";
import { useEffect } from "react";
import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";
import { decimalsOf } from "./stepperValue";

/** A number that tweens to each new value over 0.18 s (at once when motion is reduced). */
export function AnimatedNumber({ value }: { value: number }) {
  const reduced = useReducedMotionPreference();
  const shown = useMotionValue(Number.isFinite(value) ? value : 0);
  const places = decimalsOf(value);
  const text = useTransform(shown, (current) => current.toFixed(places));
  useEffect(() => {
    if (!Number.isFinite(value)) return;
    const controls = animate(shown, value, { duration: reduced ? 0 : 0.18, ease: "easeOut" });
    return () => controls.stop();
  }, [shown, value, reduced]);
  return <motion.span style={{ fontVariantNumeric: "tabular-nums" }}>{Number.isFinite(value) ? text : ""}</motion.span>;
}
