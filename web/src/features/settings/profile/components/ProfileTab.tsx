// The Profile tab: personal information, the username, and how the user signs in.
import { useProfile } from "@/features/account/identity/data/useProfile";
import { TabHeading } from "../../components/SettingsBlocks";
import { EmailRow } from "./EmailRow";
import { PasswordRow } from "./PasswordRow";
import { PersonalInfoCard } from "./PersonalInfoCard";
import { SignOutEverywhereRow } from "./SignOutEverywhereRow";
import { UsernameCard } from "./UsernameCard";

export function ProfileTab() {
  const profile = useProfile();
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <TabHeading title="Profile" tip="Your name, username and sign-in details. Collaborators see your name, username and avatar." />
      <PersonalInfoCard profile={profile.isSuccess ? profile.data : undefined} />
      <UsernameCard key={profile.data?.username ?? ""} storedUsername={profile.data?.username ?? null} />
      <section aria-label="Authentication" className="flex flex-col" style={{ gap: 8 }}>
        <h3 style={{ fontSize: 14, fontWeight: 600, color: "var(--text-pri)" }}>Authentication</h3>
        <ul
          style={{
            listStyle: "none",
            margin: 0,
            padding: 0,
            borderRadius: "var(--radius-lg)",
            border: "1px solid var(--border-sub)",
            overflow: "hidden",
          }}
        >
          <EmailRow />
          <PasswordRow />
          <SignOutEverywhereRow />
        </ul>
      </section>
    </div>
  );
}
