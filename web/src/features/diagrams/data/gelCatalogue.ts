// Our gel catalogue: colour-correction and effect filters, each defined by its spectral
// transmission and measured from it (chromaticity through the gel on 3200, 5600 and 6774 K
// sources, light transmission, swatch). The lights store the ids, so an id never changes meaning.
import type { GelRecord } from "../light/model/gelRecord";
import {
  band,
  conversion,
  dyed,
  longPass,
  measureGel,
  neutral,
  notch,
  shortPass,
  stack,
  thickness,
  type GelSeries,
} from "../light/model/gelSpectra";
import type { Spectrum } from "../light/model/spectrum";

// Tungsten to daylight and back, as conversion filters are rated.
const CTO = conversion(6500, 3200);
const CTB = conversion(3200, 5600);
// Straw: a tungsten conversion with extra blue taken out, for a yellower warm.
const STRAW = stack(CTO, dyed(0.55, longPass(485, 14)));
// Plus green takes out red and blue around a green pass; minus green the reverse.
const PLUS_GREEN = dyed(0.45, band(535, 48));
const MINUS_GREEN = notch(535, 42, 0.5);

const FRACTIONS = [
  ["Full", 1],
  ["3/4", 0.75],
  ["1/2", 0.5],
  ["1/4", 0.25],
  ["1/8", 0.125],
] as const;

const HALVES: readonly (readonly [string, number])[] = FRACTIONS.filter(([fraction]) => fraction !== "3/4");

function steps(first: number, label: string, filter: Spectrum, fractions: readonly (readonly [string, number])[] = FRACTIONS) {
  return fractions.map(([fraction, times], i) => ({
    number: String(first + i),
    name: `${fraction} ${label}`,
    filter: thickness(filter, times),
  }));
}

const SERIES: readonly GelSeries[] = [
  {
    brand: "Correction",
    prefix: "CC",
    series: "Colour temperature",
    gels: [
      { number: "100", name: "Double CTO", filter: thickness(CTO, 2) },
      ...steps(101, "CTO", CTO),
      { number: "110", name: "Double CTB", filter: thickness(CTB, 2) },
      ...steps(111, "CTB", CTB),
    ],
  },
  {
    brand: "Correction",
    prefix: "CC",
    series: "Straw",
    gels: steps(121, "Straw", STRAW, HALVES),
  },
  {
    brand: "Correction",
    prefix: "CC",
    series: "Green and magenta",
    gels: [...steps(131, "Plus Green", PLUS_GREEN, HALVES), ...steps(141, "Minus Green", MINUS_GREEN, HALVES)],
  },
  {
    brand: "Correction",
    prefix: "CC",
    series: "Neutral density",
    gels: [
      { number: "151", name: "ND 0.15", filter: neutral(0.15) },
      { number: "152", name: "ND 0.3", filter: neutral(0.3) },
      { number: "153", name: "ND 0.6", filter: neutral(0.6) },
      { number: "154", name: "ND 0.9", filter: neutral(0.9) },
      { number: "155", name: "ND 1.2", filter: neutral(1.2) },
      { number: "161", name: "Full CTO ND 0.3", filter: stack(CTO, neutral(0.3)) },
      { number: "162", name: "Full CTO ND 0.6", filter: stack(CTO, neutral(0.6)) },
    ],
  },
  {
    brand: "Effect",
    prefix: "FX",
    series: "Warm",
    gels: [
      { number: "201", name: "Pale Gold", filter: dyed(0.5, longPass(480, 15)) },
      { number: "202", name: "Lemon", filter: dyed(0.03, longPass(495, 10)) },
      { number: "203", name: "Amber", filter: dyed(0.05, longPass(540, 15)) },
      { number: "204", name: "Deep Amber", filter: dyed(0.02, longPass(560, 12)) },
      { number: "205", name: "Sunset Orange", filter: dyed(0.02, longPass(585, 12)) },
      { number: "206", name: "Salmon", filter: dyed(0.25, longPass(580, 15)) },
      { number: "207", name: "Flame Red", filter: dyed(0.01, longPass(605, 10)) },
      { number: "208", name: "Deep Red", filter: dyed(0.005, longPass(625, 8)) },
    ],
  },
  {
    brand: "Effect",
    prefix: "FX",
    series: "Cool",
    gels: [
      { number: "301", name: "Ice Blue", filter: dyed(0.55, shortPass(560, 30)) },
      { number: "302", name: "Sky Blue", filter: dyed(0.25, shortPass(540, 25)) },
      { number: "303", name: "Moonlight Blue", filter: dyed(0.12, shortPass(520, 25)) },
      { number: "304", name: "Azure", filter: dyed(0.03, band(480, 45)) },
      { number: "305", name: "Deep Blue", filter: dyed(0.01, shortPass(490, 12)) },
      { number: "306", name: "Night Blue", filter: dyed(0.005, band(450, 25)) },
      { number: "307", name: "Teal", filter: dyed(0.03, band(500, 35)) },
      { number: "308", name: "Cyan", filter: dyed(0.02, stack(shortPass(560, 12), longPass(440, 12))) },
    ],
  },
  {
    brand: "Effect",
    prefix: "FX",
    series: "Green",
    gels: [
      { number: "401", name: "Mint", filter: dyed(0.4, band(530, 60)) },
      { number: "402", name: "Lime", filter: dyed(0.05, band(555, 45)) },
      { number: "403", name: "Leaf Green", filter: dyed(0.02, band(530, 35)) },
      { number: "404", name: "Forest Green", filter: dyed(0.01, band(520, 25)) },
    ],
  },
  {
    brand: "Effect",
    prefix: "FX",
    series: "Pink and violet",
    gels: [
      { number: "501", name: "Blush Pink", filter: notch(540, 40, 0.35) },
      { number: "502", name: "Rose", filter: notch(540, 45, 0.7) },
      { number: "503", name: "Magenta", filter: notch(540, 50, 0.97) },
      { number: "504", name: "Lavender", filter: notch(565, 60, 0.55) },
      { number: "505", name: "Violet", filter: notch(560, 60, 0.97) },
      { number: "506", name: "Deep Purple", filter: stack(notch(550, 70, 0.995), shortPass(640, 20)) },
    ],
  },
];

export const GEL_CATALOGUE: readonly GelRecord[] = SERIES.flatMap((series) => series.gels.map((gel) => measureGel(series, gel)));

const BY_ID = new Map(GEL_CATALOGUE.map((gel) => [gel.id, gel]));

export function gelById(id: string): GelRecord | undefined {
  return BY_ID.get(id);
}
