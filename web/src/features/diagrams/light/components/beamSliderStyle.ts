// The beam slider's thumb and focus ring, which inline styles cannot reach.
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";

const THUMB =
  "width: 12px; height: 12px; border-radius: 50%; background: #171512; border: 1.333px solid #EBE8E5; box-shadow: 0 0 0 0.667px rgba(0, 0, 0, 0.45);";

const CSS = `
.dg-beam-slider { -webkit-appearance: none; appearance: none; height: 10px; border-radius: 5px; margin: 0; width: 100%; outline: none; cursor: pointer; }
.dg-beam-slider::-webkit-slider-thumb { -webkit-appearance: none; appearance: none; ${THUMB} }
.dg-beam-slider::-moz-range-thumb { ${THUMB} }
.dg-beam-slider:focus-visible { box-shadow: 0 0 0 2px color-mix(in srgb, var(--color-teal-9) 50%, transparent); }
`;

export const installBeamSliderStyle = () => installStyleOnce("dg-beam-slider-style", CSS);
