// The console root: its layout and the routes of its sections under /_cx-panel.
import { Navigate, Route, Routes } from "react-router-dom";

import { adminPath } from "../model/adminTabs";
import { AdminHomeLink, AdminMobileStrip, AdminSidebar } from "../components/AdminNav";
import AnnouncementsPage from "../announcements/AnnouncementsPage";
import GearCatalogPage from "../catalog/GearCatalogPage";
import ShortLinksPage from "../shortLinks/ShortLinksPage";
import { AiUsagePage } from "./AiUsagePage";
import { AnalyticsPage } from "./AnalyticsPage";
import { EmailEngagementPage } from "./EmailEngagementPage";
import { OverviewPage } from "./OverviewPage";
import { UsersRoute } from "./UsersRoute";

export default function AdminConsole() {
  return (
    <div className="flex h-dvh overflow-hidden" style={{ background: "var(--bg-app)" }}>
      <AdminHomeLink />
      <AdminSidebar />
      <div className="flex min-h-0 min-w-0 flex-1 flex-col">
        <AdminMobileStrip />
        <main className="min-h-0 flex-1 overflow-y-auto p-4 md:px-10 md:py-8">
          <Routes>
            <Route index element={<Navigate to={adminPath("overview")} replace />} />
            <Route path="overview" element={<OverviewPage />} />
            <Route path="analytics" element={<AnalyticsPage />} />
            <Route path="users" element={<UsersRoute />} />
            <Route path="emails" element={<EmailEngagementPage />} />
            <Route path="ai-usage" element={<AiUsagePage />} />
            <Route path="announcements" element={<AnnouncementsPage />} />
            <Route path="gear-catalog" element={<GearCatalogPage />} />
            <Route path="short-links" element={<ShortLinksPage />} />
            <Route path="*" element={<Navigate to={adminPath("overview")} replace />} />
          </Routes>
        </main>
      </div>
    </div>
  );
}
