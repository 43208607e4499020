// State rules the inline styles of the frame's parts cannot express, installed once per document.
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { onb } from "../model/onboardingTheme";

export const ONBOARDING_FIELD_CLASS = "onb-field";
export const ONBOARDING_TWO_UP_CLASS = "onb-two-up";
export const ONBOARDING_TWO_UP_RULES_CLASS = "onb-two-up-rules";

installStyleOnce(
  "onb-field-focus",
  `.${ONBOARDING_FIELD_CLASS}{border:1px solid ${onb("border")};}
.${ONBOARDING_FIELD_CLASS}:focus-within{border-color:#BE6F47;}
.${ONBOARDING_TWO_UP_CLASS}{display:grid;grid-template-columns:1fr 1fr;column-gap:12px;}
.${ONBOARDING_TWO_UP_RULES_CLASS}{row-gap:9px;}
@media (max-width:767px){.${ONBOARDING_TWO_UP_RULES_CLASS}{grid-template-columns:1fr;}}`,
);
